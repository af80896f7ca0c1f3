#pragma once

#include "registers/settings/visao_parametros_pedidos.h"

#include <QString>
#include <QStringList>

class IImpressoraSistema;
class TCustomConnection;

// The local order parameters ("Parâmetros Locais de Pedidos"): the
// operation types of the order launch, the exit authorisation and the
// invoices inside and outside the state, the cash accounts, the interest
// rate and decimal places of orders, the kit rules, the tray printer
// settings of the order printouts and the captions of the free fields of
// the registers. It edits the first rows of PARAPED and PARACAD and six
// columns of PARAFAT on Conexao (not owned); the tray names come from the
// printer layer given (none: no trays).
class TParametrosPedidos {
public:
    TParametrosPedidos(IVisaoParametrosPedidos& Visao, TCustomConnection* Conexao, IImpressoraSistema* Impressoras);

    // The code of the last key pressed (0 once it is released).
    int UltimaTecla = 0;

    // The lists and every control from the stored rows, the first tab shown.
    void FormCreate();
    // The screen in the usage record.
    void FormShow(const QString& Titulo);
    // The key pressed is kept until released.
    void FormKeyDown(int Tecla) { UltimaTecla = Tecla; }
    void FormKeyUp() { UltimaTecla = 0; }
    // Esc with the exit-authorisation or the order-launch list dropped down
    // clears and focuses its code (true); with neither, nothing (false: the
    // screen closes).
    bool EscListaAberta();

    // A lookup pair: typing a code chooses its row in the list (Change of
    // the code); picking in the list copies its code (Click of the list).
    // Codigo/Lista are the pair's control names.
    void CodigoChange(const QString& Codigo);
    void ListaClick(const QString& Lista);
    // Closing a list moves on to the next control, unless the last key was
    // Esc or Enter.
    void ListaCloseUp(const QString& Lista);
    // Entering a list with Enter while its code is empty drops it down.
    void ListaEnter(const QString& Lista);
    // Leaving a code or its list: the pair's check, only after Enter.
    void CodigoExit(const QString& Controle);

    // The four operation codes: padded to 3 with leading zeros.
    void FCodOperLancExit();
    void FcodOperAutExit();
    void CodOperNFDentroExit2();
    void CodOperNFForaExit2();
    // The freight and goods cash accounts: padded to 7 and looked up.
    void FFreteContaCaixaExit();
    void FMercContaCaixaExit();
    // The two document types: looked up.
    void TpDocPDVNExit2();
    void TpDocPdvCartExit2();
    // The cheque cash account: enabled and not empty, it must be in the
    // chart of cash accounts.
    bool FValidaContaCxaVdPre();

    void ckvalidacomponenteskitClick();
    void ckalteracomponenteskitClick();
    void ChkUtilizaImpBandejaClick();
    void btnInfoPreImpSaidasClick();
    void btnInfoPreImpLancamentosClick();

    // The save: the stock question, the required fields, then PARACAD,
    // PARAPED and PARAFAT in one transaction; the order decimals of the
    // program from what was stored, and the screen closes.
    void BtOkClick();
    void BtSairClick();

    // The items-per-page lists: "8" to "12", "8" chosen.
    void PCarregaQtdeItens();

private:
    QString conta(const QString& Controle) const;
    void recarregarLista(const QString& Lista);
    void contaCaixaExit(const QString& Codigo, const QString& Lista);
    void tipoDocExit(const QString& Codigo, const QString& Lista);
    void operacaoExit(const QString& Codigo);
    bool obrigatoriosPreenchidos();
    void gravar();

    IVisaoParametrosPedidos& visao_;
    TCustomConnection* conexao_;
    IImpressoraSistema* impressoras_;
    QStringList bandejas_;
};
