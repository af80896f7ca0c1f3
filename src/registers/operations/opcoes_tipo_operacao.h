#pragma once

#include <QString>
#include <QStringList>

struct TContextoCadTipoOP;

// What the option rules ask of the register's other topics: the routines
// they call but do not own. The engine forwards each to the topic that
// owns it.
class IRotinasOpcoesTipoOperacao {
public:
    virtual ~IRotinasOpcoesTipoOperacao() = default;

    // The single-invoice layout option is on (the layout row "GERA NOTA
    // UNICA" is selected).
    virtual bool FGeraNotaUnica() = 0;
    // The enabling of "ST somar ao total da NF e não ser destacado".
    virtual void PHabilitaStNaoDestaca() = 0;
    // The enabling of the return options ("Financeiro nas devoluções de
    // compra" and the boxes that go with it).
    virtual void PHabilitaDevolucao() = 0;
    // The refreshes of the special notes: DIFAL complement, FCP complement
    // and freight annulment, each applying or lifting its locks.
    virtual bool FAplicaNotaComplementoDifal() = 0;
    virtual bool FAplicaNotaComplementoFcp() = 0;
    virtual bool FAplicaNotaAnulacaoFrete() = 0;
    // The "Complementos" options of a special note: enabled (True) or
    // unchecked and locked (False).
    virtual void PHabilitaComplementos(bool Habilita) = 0;
    // The special note the operation type has chosen: the caption of its
    // first flag set, in the order of the stored columns ("Nota de
    // Complemento de Valor" ... "Nota de crédito de ICMS"); empty for none.
    virtual QString NotaEspecificaDaLinha() = 0;
    // Sets or clears the flag "Nota de crédito de ICMS".
    virtual void SetNotaCreditoIcms(bool Valor) = 0;
};

// What the register learns of the logged branch for the option rules, read
// once when the topic is created.
struct TFilialOpcoesTipoOperacao {
    // FILIAIS.REGIMETRIBUTARIO is "S" (Simples Nacional).
    bool SimplesNacional = false;
    // The branch key GERARICMSSTNAOCONTRIBUINTE holds 1.
    bool GeraIcmsStNaoContribuinte = false;
    // The branch's city is the one whose NFS-e takes a deduction from the
    // ISS base (IBGE code 3148004).
    bool DeducaoBaseIss = false;
};

// The rules that tie the options of an operation type to its kind (the
// radio group "&Tipo de Operação", codes "1" to "E"), to the mode and to the
// branch: the conditional enabling applied whenever the controls are
// enabled, the per-kind table, the special notes each kind offers, the
// commission lock of the exchange operations and the layout of the SPED
// tab's accounts. Works on the view only; the exchange parameters are read
// through the parameters facade.
class TOpcoesTipoOperacao {
public:
    // Reads the logged branch's facts on the context's connection.
    TOpcoesTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasOpcoesTipoOperacao& Rotinas);

    // The conditional rules that every enabling of the data controls
    // applies, after everything else was enabled.
    void PAplicaRegrasHabilitacao();

    // The exceptions to "every data control shown" when the controls are
    // shown again after the search grid or a consult: the order-import box
    // for the kinds 1 to 4 only, the purchase-return truncation while
    // "Devolução de Compras" is checked, the ISS-base deduction on the
    // branch's city only, and "Conta Cxa Obrigatória" with "Conta Cx" open
    // only for the kind 9.
    void PAplicaRegrasVisibilidade();

    // The per-kind rules. With SoNotasEspecificas only the special-note
    // list is rebuilt.
    void PTestaopcao(bool SoNotasEspecificas = false);

    // The special notes of the list "Tipos de notas específicas" for the
    // kind, after "(Nenhum)"; Tem1949: one of the four CFOPs is 1949.
    static QStringList NotasEspecificasDoTipo(const QString& Tipo, bool Tem1949);
    // The list of the kind on screen, with the row's note chosen when the
    // list offers it.
    void PCarregaNotasEspecificas();

    // The accounts of the tab "SPED" laid out and enabled for the kind,
    // the mode and whether accounts are kept per branch.
    void PAplicaContasContabeis();
    // Every account control of the tab disabled.
    void PDesabilitaContasContabeis();

    // The kind on screen ("1" ... "E"), empty when none is chosen.
    QString TipoOperacao() const;
    const TFilialOpcoesTipoOperacao& Filial() const { return filial_; }

private:
    void aplicaTabelaDoTipo(const QString& Tipo);
    void aplicaLockComissao();
    bool temCfop1949() const;

    TContextoCadTipoOP& ctx_;
    IRotinasOpcoesTipoOperacao& rotinas_;
    TFilialOpcoesTipoOperacao filial_;
};
