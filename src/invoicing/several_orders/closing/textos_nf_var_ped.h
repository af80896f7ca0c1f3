#pragma once

#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include <QString>
#include <vector>

class IDialogosNfVarPed;
class IVisaoNfVarPed;
class TColVendaNF;
class TVendaNF;

// The observation and additional-data texts of the several-orders invoice:
// the default texts, what the memos take while orders are marked, the tax
// messages the items call for, the substitution tax on cost, the
// simple-regime notice and the final additional data of each document.
class TTextosNfVarPed {
public:
    explicit TTextosNfVarPed(TMotorNfVarPed& Motor);
    ~TTextosNfVarPed();
    TTextosNfVarPed(const TTextosNfVarPed&) = delete;
    TTextosNfVarPed& operator=(const TTextosNfVarPed&) = delete;

    // The default additional data: the branch's, else the billing
    // settings'; Texto stays as it was when neither has one.
    void PRetornaDadosAdicPadrao(QString& Texto);
    // The default observation: the branch's, else the billing settings',
    // else empty.
    QString PRetornaObservacaoPadrao();
    // "Configurar" of the memos' menu: the default texts are set in their
    // dialog and the memos take them again.
    void Configurar1Click(IDialogosNfVarPed& Dialogos);

    // The marked orders as a line of the observation, after the default
    // observation; only while "CkPedObs" is checked.
    void PPedidosObs();
    void CkPedObsClick();
    // The line of the products of the marked orders whose PIS/COFINS is
    // withheld, added to the additional data.
    void PListaProdutosRetencaoPisCofins();
    // A change of the marked orders builds the additional data again: the
    // products with withheld PIS/COFINS, the default additional data and,
    // under the installation's copy option, the observation's lines.
    void PAtualizaDadosAdicionais();
    // Registers the message code for the item reference in the grid.
    void PAdicionaMensagemTrib(const QString& Referencia, const QString& Codigo);
    // Whether the message is valid on the movement date; its text in
    // Descricao.
    bool FMensagemVigente(const QString& Codigo, QString* Descricao = nullptr);
    void PLimpaMensagensTrib() { MensagensTrib_.clear(); }
    const std::vector<TMensagemTribNfVarPed>& MensagensTrib() const { return MensagensTrib_; }
    // The tax messages of the grid as they enter the additional data,
    // each after a blank; empty when none.
    void PMensagensTributarias(QString& Texto) const;
    // The heading of the documents a document gathers.
    static void PTituloDocumentosOrigem(const TVendaNF& Documento, QString& Texto);
    // The final additional data of one document of the billing (all of
    // them in Documentos); sets the observation of its order header.
    QString FMontaDadosAdicionais(TVendaNF& Documento, const TColVendaNF& Documentos);
    // The observation rebuilt with the substitution tax paid in advance on
    // the cost of the marked orders' goods (PARATLM CalcSubstCusto "S" on
    // the current cost, "T" on the last purchase; anything else leaves the
    // memo untouched).
    void PObservacaoSTCusto();
    void PSTCustoPreco(double& Base, double& Debito, double& Credito);
    void PSTCustoUltimaEntrada(double& Base, double& Debito, double& Credito);
    // The plates and mileages of the service orders behind the selection.
    QString FMontaPlacaKm();
    // The withheld-tax sentence of a document; empty without one.
    QString FMontaTextoRetencoes(const TVendaNF& Documento) const;
    // The simple-regime notice of an NF-e, with the ICMS credit the
    // customer may take on the goods items, added to the additional data.
    void PIncluiMensagemSimplesNacional();
    // The CSOSN (origin digit and code) lets the customer take a credit.
    static bool FCsosnSemCredito(const QString& CSOSN);
    // Valor spread by the item's share of its order's goods.
    double FRateioPorTotalRateado(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                  const QString& CodProd, const QString& CodGrade, double Valor);

private:
    TMotorNfVarPed& m_;
    IVisaoNfVarPed& v_;
    std::vector<TMensagemTribNfVarPed> MensagensTrib_;
};
