#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class IPortaCadTipoOP;
struct TContextoCadTipoOP;

// The bank data of the register's tab "Integração" (group "&Dados
// Bancários") without the window: the bank, agency and account edits with
// their lookups (MostraBanco, MostraAgencia, MostraConta), their checks
// when left with Enter (zero-padded to four and five digits, each looked
// up in BANCOS, AGENCIA and CONTAS), the enabling by the integration
// options, and the focus walk through the tab. Reads on the register's
// connection; messages through TMessageUtil.
class TDadosBancariosTipoOperacao {
public:
    TDadosBancariosTipoOperacao(TContextoCadTipoOP& Contexto, IPortaCadTipoOP& Porta);

    // The bank lookup's list (the window's creation).
    void CarregaBancos();
    // Entering the bank code: with "Integração Bancária" and "Integ. Com
    // Pré-Datados" both on "Nunca Integra" the bank data is emptied and
    // closed, with "Emite Cheque".
    void CodBancoEnter();
    // Leaving "Integ. Com Pré-Datados" on another option opens the bank data.
    void IntPreDataExit();
    // The edits left: the checks run only when left with Enter; ProximoFoco
    // is the control that takes the focus.
    void CodBancoExit(const QString& ProximoFoco);
    void CodAgenExit(const QString& ProximoFoco);
    void ContaExit(const QString& ProximoFoco);
    // Entering the agency / account edit: its list holds the agencies of the
    // typed bank / the accounts of the typed bank and agency.
    void CodAgenEnter();
    void ContaEnter();
    // Typing in an edit moves its lookup to the same key; picking in a
    // lookup writes its key into the edit; entering a lookup with Enter
    // while its edit is empty drops its list down; closing a list with the
    // mouse moves on to the next control.
    void CodBancoChange();
    void CodAgenChange();
    void ContaChange();
    void MostraBancoClick();
    void MostraAgenciaClick();
    void MostraContaClick();
    void MostraBancoEnter();
    void MostraAgenciaEnter();
    void MostraContaEnter();
    void BuscaCloseUp();
    // Esc on a dropped-down lookup: the bank (code and lookup emptied, on to
    // "Emite Cheque"), the agency or the account edit emptied and focused.
    // False when Lista is none of the three.
    bool EscNaLista(const QString& Lista);

    // The focus walk of the tab: "Conta Cxa Obrigatória" left with Enter
    // for the kinds 5 to 8 goes to "Integração Bancária"; entering that
    // group enables OK; "Gera Contas a Pagar" left with Enter for the kind
    // 9 goes to "Atualiza Estoque".
    void InfContaCxaExit();
    void IntBanEnter();
    void GeraPagarExit();

private:
    void conferirSaida(const QString& Edit, int Digitos, const std::function<bool(const QString&)>& Existe,
                       const QString& Recusa, const QString& Seguinte, const QString& ProximoFoco);
    void sincronizar(const QString& Edit, const QString& Busca, const QStringList& Chaves);
    void escolher(const QString& Busca, const QString& Edit, const QStringList& Chaves);
    void entrarBusca(const QString& Busca, const QString& Edit);

    TContextoCadTipoOP& ctx_;
    IPortaCadTipoOP& porta_;
    // The keys of each lookup's entries, in the lists' order.
    QStringList chavesBancos_;
    QStringList chavesAgencias_;
    QStringList chavesContas_;
};
