#pragma once

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/receituario_item.h"
#include "invoicing/entryform/engine/serial_selecionado.h"
#include "model/fiscal/emissao/formulario_digitacao_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <memory>
#include <optional>

class IDialogosDigEmNf;
class IVisaoDigEmNf;
class TSQLConnection;
class TItem;
class TVendaNF;
class TCdoperc;
class TCliente;
class TColIntcontabili;
class TCompprod;
class THistctb;
class TIntcontabilc;
class TMunicipionfse;
class TNotaProdutoRural;
class TNfsaidc;
class TColNfsaidi;

class TCabecalhoDigEmNf;
class TGravacaoCabecalhoDigEmNf;
class TItensDigEmNf;
class TGravacaoItemDigEmNf;
class TImpostosItemDigEmNf;
class TTributosItemDigEmNf;
class TRegrasItemDigEmNf;
class TQuadroDigEmNf;
class TExclusaoDigEmNf;
class TFaturamentoDigEmNf;
class TVendaNFDigEmNf;
class TDigitacaoEmissaoNfBO;
class TValidaPisCofins;
class TUtilitariosItemDigEmNf;
class TRegimeAmbienteDigEmNf;
class TChecagensDevolucaoDigEmNf;
class TImportacaoDigEmNf;
class TServicosDocumentoDigEmNf;
class TValorDocumentoDigEmNf;
class TProdunid;
class IDocumentoEntrada;
class TDevolucaoBO;
class TNfsaidcressarcimentost;
class TNfsaidcapuracaoicmsst;
class TColRestituicaoicmsstdev;

// The engine of the invoice entry form ("Digitação Emissão de Notas"): the
// state of the document being typed and every operation that decides, reads
// or writes, without a widget. The screen shows it through IVisaoDigEmNf
// and each of its slots calls the operation of the same name here. The
// operations live in topic classes, one per room of the folder:
//   Quadro()          modes, header buttons, access levels, leave checks;
//   Cabecalho()       header fields, their exits and the header checks;
//   GravacaoCab()     header display, clearing, save, numbering, opening;
//   Itens()           item section, item modes, product entry and display;
//   GravacaoItem()    item confirmation, the item row and its companions;
//   ImpostosItem()    tax profile, CFOP, CST and CSOSN of an item (taxes/);
//   Tributos()        the per-item tax rules: IPI, ST, relief, ISS, vehicles (taxes/);
//   RegrasItem()      units, prices, stock, releases, discounts (items/);
//   Servicos()        entry lots, DAV serials, quote release (for others);
//   ValorDocumento()  the value of a stored document as its invoice shows it;
//   Devolucao()       return and operation checks (specialdocs/);
//   RegimeAmbiente()  tax regime, environment and clock warnings;
//   UtilitariosItem() small item routines (deferral, FCP ST, deliveries).
// Every save, deletion and billing start runs in one transaction on
// Conexao(); only the in-use mark of an order commits on its own.
class TMotorDigEmNf : public IFormularioDigitacaoNF {
public:
    // Visao is the screen (or a test's fake); Conexao the attachment every
    // read and write of the form goes through (the main window's CnMovanta).
    TMotorDigEmNf(IVisaoDigEmNf& Visao, TSQLConnection* Conexao);
    ~TMotorDigEmNf() override;
    TMotorDigEmNf(const TMotorDigEmNf&) = delete;
    TMotorDigEmNf& operator=(const TMotorDigEmNf&) = delete;

    IVisaoDigEmNf& Visao() { return visao_; }
    TSQLConnection* Conexao() const { return conexao_; }
    // The registered dialogs, or ones that each raise "Rotina não implementada!".
    static IDialogosDigEmNf& Dialogos();

    // What the invoice settings screen asks: whether the header's operation
    // is a sales return; none without an operation.
    std::optional<bool> OperacaoDevolucaoVenda() const override;

    TQuadroDigEmNf& Quadro() { return *quadro_; }
    TCabecalhoDigEmNf& Cabecalho() { return *cabecalho_; }
    TGravacaoCabecalhoDigEmNf& GravacaoCab() { return *gravacaoCab_; }
    TItensDigEmNf& Itens() { return *itens_; }
    TGravacaoItemDigEmNf& GravacaoItem() { return *gravacaoItem_; }
    TImpostosItemDigEmNf& ImpostosItem() { return *impostosItem_; }
    TTributosItemDigEmNf& Tributos() { return *tributos_; }
    TRegrasItemDigEmNf& RegrasItem() { return *regrasItem_; }
    TServicosDocumentoDigEmNf& Servicos() { return *servicos_; }
    TValorDocumentoDigEmNf& ValorDocumento() { return *valorDocumento_; }
    TChecagensDevolucaoDigEmNf& Devolucao() { return *devolucao_; }
    TRegimeAmbienteDigEmNf& RegimeAmbiente() { return *regimeAmbiente_; }
    TUtilitariosItemDigEmNf& UtilitariosItem() { return *utilitariosItem_; }
    // Deleting the document or an item with all their entry wrote.
    TExclusaoDigEmNf& Exclusao() { return *exclusao_; }
    // The billing start ("&Faturar").
    TFaturamentoDigEmNf& Faturamento() { return *faturamento_; }
    // The document's object model for the tax engine (taxes/).
    TVendaNFDigEmNf& VendaNF() { return *vendaNF_; }
    // The imports of PDV orders, DAVs and pre-sales (imports/).
    TImportacaoDigEmNf& Importacao() { return *importacao_; }

    // An import: the header CFOP (or its second one) starts with "3" and the
    // operation is not a sales return.
    bool FOperacaoImportacao() const;
    // The shown order was imported from a DAV ("55") or a fiscal coupon
    // ("56"); false while no order is shown.
    bool FImportadoDeDAV() const;
    bool FImportadoDeCupom() const;
    // The order is a DAV (PEDIDOC.TIPODAV "D", "P" or "F"); with an empty
    // branch or number, the order the shown header was imported from.
    bool FVerificaUtilizacaoDAV(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido) const;
    bool FVerificaUtilizacaoDAV() const { return FVerificaUtilizacaoDAV({}, {}, {}); }

    // The products found short during an import, for the document being typed.
    TClientDataSet& ProdutosSemEst() { return produtosSemEst_; }
    const TClientDataSet& ProdutosSemEst() const { return produtosSemEst_; }
    // The lots chosen for the item being edited and the lots the lot
    // dialogs offer (both open from the start).
    TClientDataSet& MvLotesTmp() { return mvLotesTmp_; }
    const TClientDataSet& MvLotesTmp() const { return mvLotesTmp_; }

    // The issuing object of the whole document, rebuilt at each billing
    // start; the issuing form reads it while it is open.
    TDigitacaoEmissaoNfBO* DigitacaoEmissaoNfBO() const { return digitacaoEmissaoNfBO_.get(); }
    TDigitacaoEmissaoNfBO* GetDigitacaoEmissaoNfBO() const { return digitacaoEmissaoNfBO_.get(); }
    void DefinirDigitacaoEmissaoNfBO(std::unique_ptr<TDigitacaoEmissaoNfBO> Documento);
    // The form's PIS/COFINS validator, made once.
    TValidaPisCofins* ValidaPisCofins() const { return validaPisCofins_.get(); }
    void DefinirValidaPisCofins(std::unique_ptr<TValidaPisCofins> Validador);
    // The serials chosen for the item being typed; absent while closed.
    std::optional<QList<TSerialSelecionado>>& SeriaisSel() { return seriaisSel_; }
    const std::optional<QList<TSerialSelecionado>>& SeriaisSel() const { return seriaisSel_; }

    // The installation's separate invoice database ("caminho.ini", section
    // DATABASENF), open for the form's life once found; null: none.
    TSQLConnection* DbNfRemota() const { return dbNfRemota_.get(); }
    void DefinirDbNfRemota(std::unique_ptr<TSQLConnection> Conexao);
    // The measures typed with F11, one entry per product, grade (first four
    // characters) and the item they were first typed for.
    struct TMedidaItem {
        QString CodProd;
        QString CodGrade;
        int IdItem = 0;
        double NumPecas = 0, Comprimento = 0, Largura = 0, Espessura = 0;
    };
    QList<TMedidaItem>& MedidasItens() { return medidasItens_; }
    const QList<TMedidaItem>& MedidasItens() const { return medidasItens_; }

    // The document as the billing screens see it.
    IDocumentoEntrada& Entrada() { return *entrada_; }

    // --- Data sets --------------------------------------------------------
    // PedidoC: the selected header (absent: the set is closed or empty);
    // PedidoI: the items of the selected header in the grid's order.
    std::optional<TPedidoc>& PedidoC() { return pedidoC_; }
    const std::optional<TPedidoc>& PedidoC() const { return pedidoC_; }
    QList<TPedidoi>& PedidoI() { return pedidoI_; }
    const QList<TPedidoi>& PedidoI() const { return pedidoI_; }
    // CdOperc: the operation type typed in the header (absent: none).
    std::optional<TCdoperc>& CdOperc() { return cdOperc_; }
    const std::optional<TCdoperc>& CdOperc() const { return cdOperc_; }

private:
    // Hands each room the operations of the others it calls.
    void ligaSalas();

    // Declared before the rooms, as the rooms are destroyed first.
    TClientDataSet produtosSemEst_;
    TClientDataSet mvLotesTmp_;
    std::unique_ptr<TDigitacaoEmissaoNfBO> digitacaoEmissaoNfBO_;
    std::unique_ptr<TValidaPisCofins> validaPisCofins_;
    std::optional<QList<TSerialSelecionado>> seriaisSel_;
    std::unique_ptr<TSQLConnection> dbNfRemota_;
    QList<TMedidaItem> medidasItens_;
    std::optional<TPedidoc> pedidoC_;
    QList<TPedidoi> pedidoI_;
    std::optional<TCdoperc> cdOperc_;

    IVisaoDigEmNf& visao_;
    TSQLConnection* conexao_;
    std::unique_ptr<TQuadroDigEmNf> quadro_;
    std::unique_ptr<TCabecalhoDigEmNf> cabecalho_;
    std::unique_ptr<TGravacaoCabecalhoDigEmNf> gravacaoCab_;
    std::unique_ptr<TItensDigEmNf> itens_;
    std::unique_ptr<TGravacaoItemDigEmNf> gravacaoItem_;
    std::unique_ptr<TImpostosItemDigEmNf> impostosItem_;
    std::unique_ptr<TTributosItemDigEmNf> tributos_;
    std::unique_ptr<TRegrasItemDigEmNf> regrasItem_;
    std::unique_ptr<TServicosDocumentoDigEmNf> servicos_;
    std::unique_ptr<TValorDocumentoDigEmNf> valorDocumento_;
    std::unique_ptr<TChecagensDevolucaoDigEmNf> devolucao_;
    std::unique_ptr<TRegimeAmbienteDigEmNf> regimeAmbiente_;
    std::unique_ptr<TUtilitariosItemDigEmNf> utilitariosItem_;
    std::unique_ptr<TExclusaoDigEmNf> exclusao_;
    std::unique_ptr<TFaturamentoDigEmNf> faturamento_;
    std::unique_ptr<TVendaNFDigEmNf> vendaNF_;
    std::unique_ptr<TImportacaoDigEmNf> importacao_;
    std::unique_ptr<IDocumentoEntrada> entrada_;
};
