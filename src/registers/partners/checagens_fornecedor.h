#pragma once

#include "registers/partners/consultas_checagens_fornecedor.h"
#include "registers/partners/topicos_cad_forne.h"

#include <QList>
#include <QString>

class IVisaoCadForne;
class TCustomConnection;
struct TEstadoCadForne;

// What the supplier's field checks ask of the rest of the register: the
// customer link's reads, the customer search dialog, the code field's
// searches, the address lookup, the per-branch accounts and the contacts,
// and the form's lists.
class IPortaChecagensFornecedor {
public:
    virtual ~IPortaChecagensFornecedor() = default;

    // The code of a customer with that CNPJ/CPF, or empty.
    virtual QString FVerificaCPFCNPJCliente(const QString& CgcCpf) = 0;
    // Whether the customer of that code has that CNPJ/CPF.
    virtual bool FConsultaCliente(const QString& CodCliente, const QString& CgcCpf) = 0;
    // The customer search dialog, modal: true with the customer chosen.
    virtual bool PesquisarCliente(QString& CodCliente, QString& Nome) = 0;
    // The code field's search keys: the supplier of that CNPJ/CPF and of
    // that trade name.
    virtual void PesquisarPorCgcCpf(const QString& Digitos) = 0;
    virtual void PesquisarPorNomeFantasia(const QString& NomeFantasia) = 0;
    // The address lookup by the postal code typed.
    virtual void PBuscaCep() = 0;
    // The status text that entering the address replaced, put back.
    virtual void RestaurarDicaEndereco() = 0;
    // The logged branch's row of the per-branch accounts takes the account;
    // the check of every account typed there.
    virtual void ContaDaFilialLogada(const QString& Conta, const QString& Descricao) = 0;
    virtual bool FValidaContasFiliais() = 0;
    // Two contacts of the same name refused.
    virtual bool FValidaContatos() = 0;
    // The list of a combo dropped down with the focus in it; the focus to
    // the control after the focused one.
    virtual void AbrirLista(const QString& Controle) = 0;
    virtual void FocarProximo() = 0;
};

// The supplier register's field checks: each field of "Dados" checked when
// the user leaves it with Enter and all of them again, in one order, by OK;
// the masks of the CNPJ/CPF by person type; the lookups that follow a typed
// code; the duplicate test of the CNPJ/CPF; and when the supplier is linked
// to the customer of the same party. Every check answers true when its
// field is acceptable or disabled; on false its message has been shown and
// the focus put on the field. The link is never written here: the decision
// is left in the register's state for the save.
class TChecagensFornecedor : public IChecagensFornecedor {
public:
    TChecagensFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, IPortaChecagensFornecedor& Porta,
                         TCustomConnection* Conexao);

    // The checks of OK after the code, in order; the first that fails ends
    // the chain with the "Dados" tab in front.
    bool FValidaCampos() override;
    // At saving: the customer of the customer field linked to this
    // supplier (into the state's Vinculo); a customer of the last CNPJ/CPF
    // checked whose link the user declined is to lose it when it points at
    // this supplier (ClienteADesvincular).
    void PDecideVinculoCliente() override;
    // The customer that the save unlinks from this supplier, as the last
    // decision left it; empty when none.
    const QString& ClienteADesvincular() const { return desvincular_; }

    // The lookups' rows: supplier types, accounting accounts, cash
    // accounts, person types and size classes into their lists.
    void PCarregaListas();

    bool FValidaNome();
    bool NomeFantasiaExit2();
    bool FValidaTipo();
    bool FValidaEndereco();
    bool FValidaNumero();
    bool FValidaEstado();
    bool FValidaCidade();
    bool FValidaCep();
    bool FValidaTipoPessoa();
    bool FValidaCGCCPF();
    bool FValidaInscEst();
    bool FValidaContaRedu();
    bool CodClienteExit2();
    bool FValidaContaCx();
    bool FValidaTipoFornec();
    bool FValidaBairro();
    bool FValidaEmail();
    bool FValidaRegime();

    // Leaving a field: its check when the last key was Enter. The lookups'
    // exits are their edits' (MostraTipoFor: CodTipoExit ...).
    void NomeExit();
    void NomeFantasiaExit();
    void CodTipoExit();
    void EstadoExit();
    void CodCidadeExit();
    void CGCCPFExit();
    void ContaReduExit();
    void ContaCxExit();
    void CodTipoPesExit();
    void EnderecoExit();
    void NumeroExit();
    void BairroExit();
    void CepExit();
    void InscEstExit();
    void InscMunExit() { InscEstExit(); }
    void TipoFornecExit();
    void CodClienteExit();
    void EMailExit();

    // Entering a field: the hints of the second status panel and masks.
    void CodTipoEnter();
    void ContaReduEnter();
    void ContaCxEnter();
    void CodCidadeEnter();
    void MostraCidadeEnter();
    void MostraTipoForEnter();
    void MostraCtCtBredEnter();
    void MostraCxEnter();
    void CGCCPFEnter();
    void CepEnter();
    void ObservacaoEnter();
    void ObservacaoExit();

    // The lookup beside follows the typed code.
    void CodTipoChange();
    void CodCidadeChange();
    void ContaReduChange();
    void ContaCxChange();
    // The person-type lookup, the CNPJ/CPF mask and the CNPJ lookup button.
    void CodTipoPesChange();
    // The cities of the lookup are those of the typed state.
    void EstadoChange();
    void MostraCidadeDropDown() { EstadoChange(); }
    void CodClienteChange();
    void DesativadoClick();
    // The key chosen in the lookup into the code beside.
    void MostraTipoPesClick();
    void MostraCidadeClick();
    // A lookup's list closed (types, accounting and cash accounts): the
    // focus moves on unless the list was left with Esc or Enter.
    void LookupCloseUp();

private:
    bool enter() const;
    bool okComFoco() const;
    bool recusa(const QString& Controle);
    bool recusaDados(const QString& Controle);
    void alerta(const QString& Mensagem);
    void seguir(const QString& Lookup, const QList<TItemLookupFornecedor>& Lista, const QString& Codigo);
    void carregar(const QString& Lookup, QList<TItemLookupFornecedor>& Lista, QList<TItemLookupFornecedor> Lidos);
    void recarregarCidades();
    void mascaraPorTipo(const QString& Tipo);
    void ofereceVinculo(const QString& CodCliente);
    QString digitosCgcCpf() const;

    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    IPortaChecagensFornecedor& porta_;
    TConsultasChecagensFornecedor consultas_;
    TCustomConnection* conexao_;
    QList<TItemLookupFornecedor> tipos_;
    QList<TItemLookupFornecedor> cidades_;
    QString estadoCidades_;
    bool cidadesLidas_ = false;
    QList<TItemLookupFornecedor> contas_;
    QList<TItemLookupFornecedor> caixa_;
    bool noOk_ = false;
    bool pesquisaClienteAberta_ = false;
    QString desvincular_;
};
