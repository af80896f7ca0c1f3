#pragma once

#include "registers/settings/visao_parametros_faturamento.h"

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The field rules of the billing parameters screen: the checks run as its
// fields are left, the code fields kept in step with their lookup lists,
// the switches that refuse to be turned off while rows use them, the
// product-search order, the volume-label files, the e-mail port, the
// versions folder and the downgrade release. They act on the screen's
// controls only; "&Ok" (TParametrosFaturamento) stores what they leave
// there, and calls the checks it needs through its hooks (Instalar).
//
// Most checks of a field left run only when the field was left with Enter:
// the screen passes every key pressed (FormKeyDown) and its release
// (FormKeyUp). The user, the branch and the movement date are the session's.
class TParametrosFaturamento;

class TRegrasCamposFaturamento {
public:
    TRegrasCamposFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao);

    // Fills the lookup lists (document types, cash accounts, banks, sale
    // types, the default sale operations) and the installed printers, and
    // names the lot selection after the pre-sale where the branch uses it;
    // called before the parameters are shown.
    void CarregarListas();
    // Gives the load and the save what these rules own: the manager's
    // release, the walk-in customer and the other checks of "&Ok", the
    // versions folder's load (after which the lists take the rows of the
    // codes loaded) and write, and the agencies of the stored bank.
    void Instalar(TParametrosFaturamento& Motor);

    // --- Keys
    void FormKeyDown(int Tecla);
    void FormKeyUp();
    int UltimaTecla() const { return ultimaTecla_; }
    // Esc: true when a list's rule took it (the screen stays open).
    bool TeclaEsc();
    // Up arrow: true when the focus moved back and the key is swallowed.
    bool SetaAcima();
    // Whether a typed character is kept by the field (the search order,
    // the decimals, the e-mail port).
    static bool AceitaTecla(const QString& Controle, QChar Tecla);

    // --- Code fields and their lists (Controle: the code field or list)
    // Typing in a code field.
    void CodigoChange(const QString& Controle);
    // A field or list left (by any means; the rules see the last key).
    void CampoExit(const QString& Controle);
    // A list entered, clicked, closed up or dropped down.
    void ListaEnter(const QString& Lista);
    void ListaClick(const QString& Lista);
    void ListaCloseUp(const QString& Lista);
    void ListaDropDown(const QString& Lista);

    // --- Checks (true when the value may stay); NaGravacao appends
    // "\r\nAs alterações não serão salvas." to their messages.
    bool FValidaTipoDocNf();
    bool FValidaTipoDocPed();
    bool FValidaTipoDocNfServ();
    bool FValidaContaCaixa();
    bool FValidaBanco();
    bool FValidaCarteira(bool NaGravacao);
    bool FValidaTipoVendaTV();
    bool FValidaTipoVendaInterior();
    bool FValidaTipoVendaOutras();
    bool FValidaClienteAvulso(const QString& Codigo);
    bool FValidaDataBloqueio();
    bool FValidaOrdemPesquisa(int Posicao);
    static bool FArquivoRaveValido(const QString& Arquivo);
    bool FValidaPortaEmail(bool NaGravacao);
    bool FValidaCaminhoVersoes(bool NaGravacao);
    bool FValidaOperacaoPadrao();

    // --- Switches (called after the click changed the box); a refused
    // change is put back.
    void ControleLoteClick();
    void ControleGradeClick();
    void ControleSerieClick();
    void RetCustoAntNFClick();
    void CBEtiquetaVolumeClick();

    // --- Buttons
    void SpeedButton1Click();  // document types register
    void SpeedButton4Click();  // cash accounts register
    void BtVendaClick();
    void BtDevTransClick();
    void BitBtn1Click();  // the explanation of "Obrigar preenchimento no PDV/PV"
    void BitBtn2Click();
    void btnCaminhoVersoesClick();
    void PLiberaDowngrade();
    void PConfiguraEnvioEmail();
    void btnVideoTreiClick();

    // The versions folder: shown at load, written inside the save's
    // transaction on Conexao.
    void CarregaCaminhoVersoes();
    void PGravaCaminhoVersoes(TSQLConnection* Conexao);

    // The agencies of the bank-slip accounts that the bank filter (and the
    // agency one, when set) leaves, each once in a row, the first chosen.
    void PCarregaAgencias();

private:
    using TItens = QList<QPair<QString, QString>>;  // code, description

    // The code of a pair as its list takes it (a cash account: its digits).
    QString codigoDe(const QString& Codigo) const;
    void limparCodigo(const QString& Codigo);
    // A refusal: the message (a warning, or information), the tab shown,
    // the field emptied when asked, then focused.
    void recusar(const QString& Campo, const QString& Mensagem, int Aba, bool Esvaziar, bool Informacao = false);
    bool validaTipoDoc(const QString& Codigo, const QString& Lista, const QString& Branco, const QString& NaoAchado);
    bool validaTipoVenda(const QString& Codigo, const QString& Lista, const QString& Proximo,
                         const QString& NaoAchado);
    bool checagemComplementar(const QString& Nome);
    void decimaisExit(const QString& Campo);
    // The bank typed or chosen: the accounts follow it, the agency and
    // account start again; an agency chosen or left narrows the accounts.
    void bancoMudou();
    void agenciaMudou(bool LimpaConta);
    void preencherContas();
    // After the load: each list on the row of its code.
    void aposCarga();
    bool marcado(const QString& Controle) const;

    IVisaoParametrosFaturamento& visao_;
    TSQLConnection* conexao_;
    int ultimaTecla_ = 0;
    // A check under way: the focus it moves checks nothing more.
    bool verificando_ = false;
    TItens tiposDoc_;
    TItens contasCaixa_;
    TItens bancos_;
    TItens tiposVenda_;
    TItens operacoes_;
    // What the bank-slip accounts are narrowed to.
    QString filtroBanco_;
    QString filtroAgencia_;
};
