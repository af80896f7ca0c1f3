#pragma once

#include "invoicing/entryform/engine/chaves_dig_em_nf.h"

#include <QList>
#include <QString>
#include <functional>
#include <QStringList>
#include <memory>

class TColNfsaidi;
class TCompprod;
class TMunicipionfse;
class TNfsaidc;
class TNotaProdutoRural;
class TMotorDigEmNf;
class TCdoperc;
class TPedidoc;
class TPedidoi;

// The header's display, clearing and save, the order numbering and sale
// type, and the opening and closing of the form.
//
// The header is saved in one transaction on the form's connection together
// with its companion rows (audit row, service city, producer's note): a
// failure anywhere leaves none of them. Only the in-use mark of an order
// commits on its own (see TClassControlePedido). The order number comes
// from the generator GETCODPEDIDO, brought past the highest number of the
// branch, so two stations never save the same number.
class TGravacaoCabecalhoDigEmNf {
public:
    explicit TGravacaoCabecalhoDigEmNf(TMotorDigEmNf& Motor);

    // --- the form's queries ---------------------------------------------
    // Each positions its data set on the rows its condition selects and
    // answers whether any was found.
    bool FMontaSqlPedidoC(const QString& CodEmpresa, const QString& TipoPedido, const digEmNf::CodPedido& CodPedido);
    // Destino null: the form's PedidoI.
    bool FMontaSqlPedidoI(const QString& CodEmpresa, const QString& TipoPedido, const digEmNf::CodPedido& CodPedido,
                          const digEmNf::CodCliente& CodCliente, const digEmNf::CodProd& CodProd,
                          const digEmNf::CodGrade& CodGrade, QList<TPedidoi>* Destino = nullptr,
                          const digEmNf::CodProd& CodProdAgrupado = {}, digEmNf::IdItem IdItem = {});
    bool FMontaSqlNfSaidC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    bool FMontaSqlNfSaidCMP(const QString& CodEmpresa, const QString& TipoPedido, const digEmNf::CodPedido& CodPedido);
    bool FMontaSqlNfSaidI(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const digEmNf::CodProd& CodProd);
    bool FLocalizaCompProd(const QString& CodEmpresa, const digEmNf::CodProd& CodProd,
                           const digEmNf::CodGrade& CodGrade);

    // --- display and clearing -------------------------------------------
    void PCamposLimpaCab();
    // Shows the current PedidoC row; an order another user holds is not
    // shown (the header is cleared and the mode left).
    void PMostraDadosCab();

    // --- save -----------------------------------------------------------
    void BtOkCabClick();
    // Writes the header for the mode letter ("I" appends, any other edits
    // the current row) with its companion rows, in the caller's
    // transaction; raises the database's failure.
    void PGravaCamposPedidoC(const QString& Modo);
    // The documents of these operations carry no items: their header goes
    // straight to billing.
    static bool FDocumentoSemItens(const TCdoperc* Op);

    // --- numbering, sellers, sale type ------------------------------------
    // Draws the number of a new order (automatic numbering only).
    void PedidoCAfterInsert();
    // The operation chosen in the operation data set.
    void DsCdOpercDataChange(const QString& CodOper);
    void CodClienteChange();
    bool CodVendedor2Exit2(bool ChamadoPeloOk);
    // A seller chosen in a lookup: its code and commission reach the
    // header; an inactive seller is refused.
    void MostraVendedorClick();
    void MostraVendedor2Click();
    bool TipoVendaExit2(bool ChamadoPeloOk);
    // Reprices the saved items of the order for the typed sale type, in
    // the caller's run; an item that cannot be repriced keeps its price and
    // is told to the clerk once the run is kept.
    void PAtualizaPrecosTipoVenda();

    // --- opening and closing ----------------------------------------------
    // False when the form must not open (its message already shown).
    bool FormCreate();
    // Slips after the invoice without a configured wallet are told and
    // switched off (BoletoConfigurado).
    void PVerificaCarteiraBoleto();
    // The operation types the clerk may choose in this branch.
    void PMontaCdOperc();
    void FormShow();
    // The window became the active one: whether the branch issues NFS-e
    // and the header lookups are read again (nothing while it closes).
    void FormActivate();
    // False when the window stays open.
    bool FormClose();

    // --- header services ---------------------------------------------------
    void PGravaMunicipioServico(const QString& CodEmpresa, const digEmNf::CodPedido& CodPedido,
                                const QString& TipoPedido);
    bool FCondicaoPagamentoDesativada(const QString& CodPrazo);
    // The place of service of a new header cannot change once the header
    // is saved (or an import ends): asked for a service header in the
    // branch's own city; false when the clerk declined.
    bool FConfirmaMunicipioServico(bool Importacao);
    // An imported pre-sale may be billed only once it went through the
    // delivery check or was checked blind.
    bool FValidaConferenciaPreVenda();
    void btnContraNotaProdRuralClick();
    void PCarregaNotaProdutorRural();
    // Stores the producer's note for the order (when there is one) and
    // lets it go, also when the write fails.
    void PGravaNotaProdutorRural(const QString& CodEmpresa, const digEmNf::CodPedido& CodPedido);
    bool FImportadoDeCupomSat();
    void PExibeCamposTipoVenda();

    // --- services of the billing ---------------------------------------------
    // The invoice-number settings box; refused while a header mode is on.
    void BtModNFClick();
    // Deletes the stock reservations of the quote the document came from,
    // in the caller's run.
    void PExcluiReservaOrc();
    // The invoice number typed in the issuing form is already stored:
    // raises the message that names the next free number of the series,
    // which ProximoLivre receives.
    [[noreturn]] void NfSaidCUpdateError(const QString& NumNotaFiscal, const QString& Serie, QString& ProximoLivre);

    // The price of an item for the typed sale type when repricing; by
    // default the item's proposed price (FPrecoPadrao without conversion).
    using TPrecoDoItem = std::function<double(const TPedidoi&)>;
    void DefinirPrecoDoItem(TPrecoDoItem Valor) { precoDoItem_ = std::move(Valor); }

    // The header is being shown: keys are ignored
    bool MostrandoCabecalho() const { return mostrandoCabecalho_; }
    void DefinirMostrandoCabecalho(bool Valor) { mostrandoCabecalho_ = Valor; }
    // The window was activated once
    bool FormAtivado() const { return formAtivado_; }
    void DefinirFormAtivado(bool Valor) { formAtivado_ = Valor; }
    // The certificate chain was brought up to date once
    bool CadeiaCertificadoAtualizada() const { return cadeiaCertificadoAtualizada_; }
    void DefinirCadeiaCertificadoAtualizada(bool Valor) { cadeiaCertificadoAtualizada_ = Valor; }
    // The measures dialog was shown: the next activation only clears this
    bool IgnorarAtivacao() const { return ignorarAtivacao_; }
    void DefinirIgnorarAtivacao(bool Valor) { ignorarAtivacao_ = Valor; }
    // The product register was opened from the form
    bool CadastroProdutoAberto() const { return cadastroProdutoAberto_; }
    void DefinirCadastroProdutoAberto(bool Valor) { cadastroProdutoAberto_ = Valor; }
    // The header asks for a second seller
    bool PedeSegundoVendedor() const { return pedeSegundoVendedor_; }
    void DefinirPedeSegundoVendedor(bool Valor) { pedeSegundoVendedor_ = Valor; }
    // The main window started the calculator (answers and forgets it); not
    // Set: it never did.
    const std::function<bool()>& RetornoDaCalculadora() const { return retornoDaCalculadora_; }
    void DefinirRetornoDaCalculadora(std::function<bool()> Valor) { retornoDaCalculadora_ = std::move(Valor); }
    bool EmiteNFe() const { return emiteNFe_; }
    void DefinirEmiteNFe(bool Valor) { emiteNFe_ = Valor; }
    bool CRTSimplesNacional() const { return cRTSimplesNacional_; }
    void DefinirCRTSimplesNacional(bool Valor) { cRTSimplesNacional_ = Valor; }
    const QString& UFEmpresa() const { return uFEmpresa_; }
    void DefinirUFEmpresa(QString Valor) { uFEmpresa_ = std::move(Valor); }
    // The branch issues NFS-e
    bool EmiteNFSe() const { return emiteNFSe_; }
    void DefinirEmiteNFSe(bool Valor) { emiteNFSe_ = Valor; }
    // "Caminho.Dir" asks for the connection
    bool ConectarBD() const { return conectarBD_; }
    void DefinirConectarBD(bool Valor) { conectarBD_ = Valor; }
    // The slips after the invoice can be printed: on unless they are wanted
    // But no wallet is configured for them (checked when the form opens).
    bool BoletoConfigurado() const { return boletoConfigurado_; }
    void DefinirBoletoConfigurado(bool Valor) { boletoConfigurado_ = Valor; }
    // Quotes are billed with their proposal: PARATLM's OrcComProposta is
    // "S" (read when the form opens; off on a database without it).
    bool ModoProposta() const { return modoProposta_; }
    void DefinirModoProposta(bool Valor) { modoProposta_ = Valor; }
    // The branch lists CNAEs (services)
    bool UtilizaCNAE() const { return utilizaCNAE_; }
    void DefinirUtilizaCNAE(bool Valor) { utilizaCNAE_ = Valor; }
    // The logged branch's city code
    const QString& CodCidadeFilial() const { return codCidadeFilial_; }
    void DefinirCodCidadeFilial(QString Valor) { codCidadeFilial_ = std::move(Valor); }

    // The chosen return document
    const QString& CodPedidoDevolucao() const { return codPedidoDevolucao_; }
    void DefinirCodPedidoDevolucao(QString Valor) { codPedidoDevolucao_ = std::move(Valor); }
    // The place of service of the order (NFS-e), absent when none.
    const std::shared_ptr<TMunicipionfse>& MunicipioNFSeCab() const { return municipioNFSeCab_; }
    void DefinirMunicipioNFSeCab(std::shared_ptr<TMunicipionfse> Valor) { municipioNFSeCab_ = std::move(Valor); }
    // The invoice of the order and its items, the product's components.
    const std::shared_ptr<TNfsaidc>& NfSaidC() const { return nfSaidC_; }
    void DefinirNfSaidC(std::shared_ptr<TNfsaidc> Valor) { nfSaidC_ = std::move(Valor); }
    const std::shared_ptr<TColNfsaidi>& NfSaidI() const { return nfSaidI_; }
    void DefinirNfSaidI(std::shared_ptr<TColNfsaidi> Valor) { nfSaidI_ = std::move(Valor); }
    const std::shared_ptr<TCompprod>& CompProd() const { return compProd_; }
    void DefinirCompProd(std::shared_ptr<TCompprod> Valor) { compProd_ = std::move(Valor); }
    // The producer's note of a counter-note being typed, absent when none.
    const std::shared_ptr<TNotaProdutoRural>& NotaProdutorRural() const { return notaProdutorRural_; }
    void DefinirNotaProdutorRural(std::shared_ptr<TNotaProdutoRural> Valor) { notaProdutorRural_ = std::move(Valor); }
    // The operation types the clerk may choose, by description.
    const QList<std::shared_ptr<TCdoperc>>& CdOpercLista() const { return cdOpercLista_; }
    void DefinirCdOpercLista(QList<std::shared_ptr<TCdoperc>> Valor) { cdOpercLista_ = std::move(Valor); }
    // The document may not receive items
    bool ItensDaOrigem() const { return itensDaOrigem_; }
    void DefinirItensDaOrigem(bool Valor) { itensDaOrigem_ = Valor; }
    // The three observation lines of the header
    const QStringList& Observacoes() const { return observacoes_; }
    void DefinirObservacoes(QStringList Valor) { observacoes_ = std::move(Valor); }
    void DefinirObservacao(int Linha, const QString& Texto) { observacoes_[Linha] = Texto; }

    const QString& TipoMovSerieOperacao() const { return tipoMovSerieOperacao_; }
    void DefinirTipoMovSerieOperacao(QString Valor) { tipoMovSerieOperacao_ = std::move(Valor); }

private:
    TPrecoDoItem precoDoItem_;
    bool validaCabecalho();
    // The machine's certificate chain, once per form (errors only logged).
    void atualizaCadeiaCertificado();
    // In inclusion, return fields left empty are asked about; false when
    // the clerk fills them in or the supervisor does not release.
    bool confirmaSemDevolucao();
    // A sales return to the branch's own taxpayer number is told about.
    void avisaDevolucaoDaPropriaFilial();
    // After an alteration: the customer of the document's sale and its
    // issuing object follow the saved header.
    void atualizaVendaAlterada();
    void gravar(const QString& Modo);
    QString proximoNumero(bool Alinhar);
    void preencherPedido(TPedidoc& p, const QString& Modo) const;
    void mostrarRetorno(const TPedidoc& p, const TCdoperc* Op);
    // The return order the header names, by the operation's kind of return.
    void gravarRetorno(TPedidoc& p, const TCdoperc* Op) const;
    bool numeracaoAutomatica() const;
    void escolheVendedor(const QString& Lookup, const QString& Codigo, const QString& Comissao);

    TMotorDigEmNf& m_;
    QString tipoMovSerieOperacao_ = QStringLiteral("51");
    QString codPedidoDevolucao_;
    std::shared_ptr<TMunicipionfse> municipioNFSeCab_;
    std::shared_ptr<TNfsaidc> nfSaidC_;
    std::shared_ptr<TColNfsaidi> nfSaidI_;
    std::shared_ptr<TCompprod> compProd_;
    std::shared_ptr<TNotaProdutoRural> notaProdutorRural_;
    QList<std::shared_ptr<TCdoperc>> cdOpercLista_;
    bool itensDaOrigem_ = false;
    QStringList observacoes_ = QStringList(3);
    bool mostrandoCabecalho_ = false;
    bool formAtivado_ = false;
    bool cadeiaCertificadoAtualizada_ = false;
    bool ignorarAtivacao_ = false;
    bool cadastroProdutoAberto_ = false;
    bool pedeSegundoVendedor_ = false;
    std::function<bool()> retornoDaCalculadora_;
    bool emiteNFe_ = false;
    bool cRTSimplesNacional_ = false;
    QString uFEmpresa_;
    bool emiteNFSe_ = false;
    bool conectarBD_ = false;
    bool boletoConfigurado_ = true;
    bool modoProposta_ = false;
    bool utilizaCNAE_ = false;
    QString codCidadeFilial_;
    bool repreciarItens_ = false;  // the sale type changed: the save reprices
};
