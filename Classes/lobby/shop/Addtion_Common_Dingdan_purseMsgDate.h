#pragma once

#include <cstdint>
#include <string>

/// What any order (dingdan) is known by.
struct IDingdan_purseMsgDate {
    int orderId = 0;
    uint32_t buyerId = 0;
    int interfaceType = 0;
    int ipursetype = 0;  ///< The product group.
    int isubtype = 0;    ///< The item of that group.
};

/// An order for the platform's payment. The shop says what is bought; the hall server adds the interface type and
/// the last three texts.
struct Addtion_Common_Dingdan_purseMsgDate : IDingdan_purseMsgDate {
    /// The external order number.
    const std::string& GetExtrOrderNo() const { return sExtrOrderNo; }

    std::string appId;
    std::string appKey;
    int productId = 0;
    std::string shangpingname;  ///< The product's name.
    int idiamondcount = 0;      ///< The price number.
    int ipricefen = 0;          ///< The price in hundredths of a yuan.
    std::string sExtrOrderNo;
    std::string scpprivateinfo;  ///< Handed through to the payment.
    std::string notifyurl;
};
