#pragma once

#include <QString>
#include <memory>

class TCdoperc;
class TCliente;
class TDigitacaoEmissaoNfBO;
class TInfoImportacaoNFE;
class TItem;
class TMotorDigEmNf;
class TPedidoi;
class TValidaPisCofins;
class TVendaNF;

// The object model of the document on the entry form for the tax engine:
// the sale VendaAtual (its items TItem with their taxes) and the item being
// edited ItemAtual, kept in step with the stored PEDIDOI rows and the item
// panel, and the issuing object billing hands to the issuing form.
//
// Only FAtualizaImpostosItemAtual catches errors; the tax engine's, the
// DAOs' and the special-document loaders' leave to the caller.
//
// The special documents whose data the form does not keep yet (returned
// rows of return items, ICMS ST refund, restitution and apuration, ICMS OP
// crediting, freight annulment, ICMS credit note) are skipped for a
// document without them and raise "Rotina não implementada!" for one that
// carries them.
class TVendaNFDigEmNf {
public:
    explicit TVendaNFDigEmNf(TMotorDigEmNf& Motor);
    ~TVendaNFDigEmNf();

    // Builds VendaAtual from the stored order (or refreshes the existing
    // one) and hands it the special-document data chosen on the form.
    void PCarregaVendaNF(const QString& CodPedido, bool AplicaDadosGravados);
    // Recomputes each item's taxes and lays its stored PEDIDOI values over
    // them; RecarregaItens reads the rows again first.
    void PAtualizaImpostosVendaNF(TVendaNF& Venda, bool RecarregaItens);
    // Copies the item panel into ItemAtual (made when missing); false after
    // "Erro ao atualizar dados de impostos." was shown.
    bool FAtualizaImpostosItemAtual();
    // Gives ItemAtual the grade chosen in ComboGrade.
    void PAtribuiGradeItemAtual();
    // A new issuing object of the whole document, owned by the caller.
    std::unique_ptr<TDigitacaoEmissaoNfBO> FCriaDocumentoImpostos();
    // The import data of an import document, or none.
    std::unique_ptr<TInfoImportacaoNFE> FCriaInfoImportacao();
    // The PIS/COFINS validator of the form, made once.
    void PCriaValidaPisCofins();

    // --- state: taxes of the item ---
    // The sale of the document on the form and the item being edited, kept
    // In step with the item panel; made on first need.
    const std::shared_ptr<TVendaNF>& VendaAtual() const { return vendaAtual_; }
    void DefinirVendaAtual(std::shared_ptr<TVendaNF> Valor) { vendaAtual_ = std::move(Valor); }
    const std::shared_ptr<TItem>& ItemAtual() const { return itemAtual_; }
    void DefinirItemAtual(std::shared_ptr<TItem> Valor) { itemAtual_ = std::move(Valor); }

private:
    // The special-document data of PCarregaVendaNF's last steps.
    void carregaDocumentosEspeciais(TVendaNF& Venda);
    // The PEDIDOI row's values over the item's computed taxes.
    void aplicaLinhaGravada(TItem& Item, const TPedidoi& Linha);
    // The ST figures of the issuing object's item over the item's.
    void aplicaStDoDocumento(TItem& Item);
    // TemICMSDesonerado from the relief box, or from the relief rule when
    // the box is hidden; Linha, when given, holds the stored answer.
    void defineIcmsDesonerado(TItem& Item, const TPedidoi* Linha);
    const TCdoperc* operacao(const TVendaNF* Venda) const;
    const TCliente* clienteDaVenda() const;
    QString texto(const QString& Campo) const;
    double numero(const QString& Campo) const;

    TMotorDigEmNf& m_;
    std::shared_ptr<TVendaNF> vendaAtual_;
    std::shared_ptr<TItem> itemAtual_;
};
