#pragma once

/// A home for what the card games share, which at present is nothing.
class GameCommon {};
