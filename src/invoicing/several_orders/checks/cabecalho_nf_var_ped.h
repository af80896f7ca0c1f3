#pragma once

#include "invoicing/several_orders/engine/carga_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include <QString>
#include <memory>
#include <vector>

class IDialogosNfVarPed;
class IVisaoNfVarPed;
class TCliente;
class TTranspnf;

// The header of the several-orders invoice: the carrier, exit date and time,
// discount and CNAE fields with their checks, the transport data of the
// invoice, and the invoice's customer with the walk-in data typed for it.
class TCabecalhoNfVarPed {
public:
    explicit TCabecalhoNfVarPed(TMotorNfVarPed& Motor);
    ~TCabecalhoNfVarPed();
    TCabecalhoNfVarPed(const TCabecalhoNfVarPed&) = delete;
    TCabecalhoNfVarPed& operator=(const TCabecalhoNfVarPed&) = delete;

    // --- the operation type ------------------------------------------------
    // The typed operation (padded to 3) is one the screen offers and fits
    // this billing; a refusal tells why and (mostly) clears the code. With
    // a customer typed, its state must also fit the operation's CFOP.
    bool CodOperExit2();
    // The operation field left with Enter (SaindoDoCodigo: from the code,
    // not from the list): CodOperExit2; then, unless the invoice is of
    // goods sold on coupons, the cash-basis branch's warning when the
    // operation generates no receivables; and, from the code, the warning
    // of an operation that works out relieved ICMS. Only CodOperExit2
    // refuses.
    bool CodOperExit(bool SaindoDoCodigo);
    // The operation list: the types the screen offers, by description.
    void PCarregaOperacoes();
    // The list's key and the two CFOP masks follow the typed code; a blank
    // code empties them.
    void CodOperChange();
    // The operation chosen in the list goes into the code field, its CFOPs
    // into the masks.
    void MostraOperacaoClick();
    // The operation's CFOP against the customer's state (of delivery when
    // it has one): a mismatch is told, and refuses (clearing the screen)
    // where PARAFAT AvisarNOPErro is "S".
    bool FValidaOperacaoCliente();

    // --- the customer ----------------------------------------------------
    // The customer field left with Enter (SaindoDoCodigo: from the code
    // itself): an empty code opens the customer search; the code (padded
    // to 8) must be registered, of Brazil, allowed by the registers of the
    // electronic documents and of a state with an ICMS rate (the branch's
    // own needs none); its CFOP check closes. A disabled field runs the
    // CFOP check alone. A refusal clears the code and the name and focuses
    // the code.
    bool CodClienteExit2(bool SaindoDoCodigo, IDialogosNfVarPed& Dialogos);

    // --- carrier, exit date and time, discounts, CNAE --------------------
    // The carrier list (every carrier by name) and the CNAE list (the
    // codes the logged branch invoices under), filled when the screen is
    // made.
    void PCarregaListas();
    // The carrier list's key follows the typed code (not while the list
    // is dropped down: the screen does not call it then).
    void CodTransptChange();
    // The carrier chosen in the list goes into the code field.
    void MostraTransportadoraClick();
    // The CNAE list's key follows the typed code, padded to 7.
    void edtCodCNAEChange();
    // The CNAE chosen in the list goes into the code field.
    void MostraCNAEClick();
    // Each check passes a disabled or empty field; a refusal clears the
    // field and focuses it.
    bool CodTransptExit2();
    bool FValidaDataSaida();
    bool FValidaHoraSaida();
    bool FValidaCNAE();
    // The discount percentage and value follow each other while the one
    // typed has the focus; without a selected total both are 0.
    void DescontoPercChange();
    void DescontoVlrChange();
    // A discount of the whole selection or more is refused: both fields 0,
    // the focus back on Campo.
    void DescontoKeyUp(const QString& Campo);
    void PHabilitaDescontos(bool Habilitar);
    // The customer's carrier, when it has one, proposed for the invoice.
    void PTransportadoraDoCliente();

    // --- the transport data ------------------------------------------------
    // The transport data of the invoice, made by the carrier check; nullptr
    // before.
    const TTranspnf* Transporte() const { return transporte_.get(); }
    void DefinirTransporte(std::shared_ptr<TTranspnf> Transporte) { transporte_ = std::move(Transporte); }
    // "Dados para Transporte": the record takes the typed carrier, the
    // selection's goods weight (when no weight is set) and volumes, and the
    // window edits it; the carrier field follows the record.
    void btDadosTranspClick(IDialogosNfVarPed& Dialogos);
    // The transport of an invoice of these goods lines: the screen's record
    // with its carrier; with a carrier and weights worked out per line
    // (PARAFAT PesoPorNota 0), the lines' weight and, when none was
    // informed, their volumes (whole multiples with VOLUMEMULTIPLO "S").
    TTranspnf PPreencheTransporte(const std::vector<TItemCargaNfVarPed>& Itens);
    // The weight of a line: a kit's is its components'; a unit other than
    // the product's is converted by that unit's factor.
    double FPesoItem(const QString& CodProd, const QString& Unidade, double Quantidade);
    bool FProdutoKit(const QString& CodProd);
    double FPesoKit(const QString& CodKit, const QString& Unidade, double Quantidade);
    // The goods items of the loaded orders.
    std::vector<TItemCargaNfVarPed> FItensCargaSelecao();

    // --- the invoice's customer ----------------------------------------------
    // The invoice's customer record: the register row of the customer
    // typed, with the walk-in data when it is the walk-in customer.
    void PMontaClienteNota();
    // The record PMontaClienteNota made; nullptr before.
    const std::shared_ptr<TCliente>& ClienteNota() const { return clienteNota_; }
    // The walk-in customer's data typed on the screen.
    const TClienteAvulsoNfVarPed& ClienteAvulso() const { return clienteAvulso_; }
    void DefinirClienteAvulso(const TClienteAvulsoNfVarPed& Dados) { clienteAvulso_ = Dados; }

private:
    TMotorNfVarPed& m_;
    IVisaoNfVarPed& v_;
    std::shared_ptr<TTranspnf> transporte_;
    std::shared_ptr<TCliente> clienteNota_;
    TClienteAvulsoNfVarPed clienteAvulso_;
};
