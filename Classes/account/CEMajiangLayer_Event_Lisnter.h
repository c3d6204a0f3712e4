#pragma once

/// Hears that the room-entry layer has left the scene.
class CEMajiangLayer_Event_Lisnter {
public:
    /// `entered` is 1 when the table scene is taking over, otherwise 0.
    virtual void OnCEMajiang_Exit_Event(int entered) = 0;

protected:
    ~CEMajiangLayer_Event_Lisnter() = default;
};
