#pragma once

class TMotorFormaPagamento;

// The payment forms the client may pay with: CLIENTE.FormaPgtoLiberado
// lists FORPGTO codes, each permitting its kind (0 every form, 1 cash,
// 2 convênio, 3 financing, 4 cheque, 6 bank deposit). Shared by the OK of
// the screen and by any tab that checks its own form.
class TFormasLiberadasFormaPagamento {
public:
    // A client without a list may pay with anything. Otherwise every
    // total of cash, convênio, financing, cheque and bank deposit whose
    // integer part is above zero and whose form is not permitted is
    // emptied and named in one warning; false then.
    static bool FValidaFormasLiberadas(TMotorFormaPagamento& Motor);
};
