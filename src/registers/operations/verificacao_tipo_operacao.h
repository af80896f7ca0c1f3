#pragma once

#include <QString>

class TCfopsTipoOperacao;
struct TContextoCadTipoOP;

namespace operacoes {
class TConversoesCfopTipoOp;
}

// The checks of OK that belong to the register's other topics and panels,
// each in its place in the chain. Every check answers false after it has
// told the user why (and shown and focused what it names); the notices
// (P...) only inform. The register's engine forwards each call to the topic
// or panel that owns it.
class IRotinasVerificacaoTipoOperacao {
public:
    virtual ~IRotinasVerificacaoTipoOperacao() = default;

    // The accounting panels: the branch of the entry line being typed, and
    // the single account of the SPED tab.
    virtual bool ValidaEmpresa() = 0;
    virtual bool ValidaContaUnica() = 0;

    // The special notes.
    virtual bool NotaAnulacaoFrete() const = 0;
    virtual bool FValidaCfopAnulacaoFrete() = 0;
    virtual bool FValidaNotaAnulacaoFrete() = 0;
    virtual bool FAplicaNotaComplementoDifal() = 0;
    virtual bool FAplicaNotaComplementoFcp() = 0;

    // The guided ICMS adjustment configurations.
    virtual bool FConfiguraRestituicaoIcmsSt() = 0;
    virtual bool FConfiguraApuracaoIcmsStMG() = 0;
    virtual bool FConfiguraCreditamentoIcmsOP(bool SemPergunta) = 0;
    virtual bool FValidaRessarcimentoIcmsSt() = 0;
    virtual bool FConfirmaDescricaoCredito(bool Apropriacao) = 0;

    // The adjustment notes, the kinds' options and the NF-e options.
    virtual bool FValidaTransferenciaCredito() = 0;
    virtual bool FValidaEntregaFutura() = 0;
    virtual bool FValidaDevolucaoSimbolica() = 0;
    virtual bool FValidaIcmsCfop5929() = 0;
    virtual void PConfirmaCreditoDevolucaoVenda() = 0;
    virtual void PConfirmaFinanceiroDevolucaoCompra() = 0;
};

// The chain of checks the operation-type register's OK runs before it
// writes (or, in delete mode, deletes) the type: a fixed order over the
// whole screen that stops at the first check that fails. The failing check
// has told the user why, shown the tab that holds the field at fault and
// focused it; the screen stays in its mode with what was typed, except the
// few fields a check empties or changes ("Gera Receber" of a sales return,
// "ICMS" with the CFOPs 5929 and 6929). A tab is made the visible page by
// showing it (Mostrar).
class TVerificacaoTipoOperacao {
public:
    // None of the references is owned; the conversions are the register's
    // entry CFOP choices of the type on the screen.
    TVerificacaoTipoOperacao(TContextoCadTipoOP& Contexto, TCfopsTipoOperacao& Cfops,
                             operacoes::TConversoesCfopTipoOp& Conversoes, IRotinasVerificacaoTipoOperacao& Rotinas);

    // Whether the save (or the deletion) may run. In alteration it ends
    // with the guard of the point of sale's exchange type, read now.
    bool FPodeGravar();

private:
    bool recusa(const QString& Mensagem, const QString& Aba, const QString& Foco);
    bool cfopsAtivoPermanente();
    bool consignacao();
    bool complementoImportacao();

    TContextoCadTipoOP& ctx_;
    TCfopsTipoOperacao& cfops_;
    operacoes::TConversoesCfopTipoOp& conversoes_;
    IRotinasVerificacaoTipoOperacao& rotinas_;
};
