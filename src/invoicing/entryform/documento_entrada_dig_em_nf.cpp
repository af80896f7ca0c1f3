/*
 * Gives code outside the entry form one narrow door to the document being typed. Nearly every
 * method forwards to the part of the engine that owns the data: screen fields to the view, returns
 * to Devolucao, imports to Importacao, stock and lots to the item rules. The object keeps no copy
 * of document state, so each call sees the engine as it is at that moment. The pointer registered
 * through definirAtual is how callers without a reference to the form reach it.
 */
#include "invoicing/entryform/documento_entrada_dig_em_nf.h"

#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace {
// Null until a document is registered, so users of atual() have to test it.
IDocumentoEntrada* documentoAtual = nullptr;

// What a lookup shows: the description of the code it holds (a text of no
// row is shown as it is).
QString descricaoNaLista(const QList<QPair<QString, QString>>& Lista, const QString& Codigo)
{
    // The match is exact, without trimming, and the first one wins. With a list holding ("01",
    // "Ana"), "01" gives "Ana" while "99" comes back as "99".
    for (const auto& [codigo, descricao] : Lista)
        if (codigo == Codigo)
            return descricao;
    return Codigo;
}
}

IDocumentoEntrada* entryform::atual() { return documentoAtual; }
// Only the address is kept and the previous document is not deleted. Whoever registers a document
// must replace it or pass null before that document is destroyed.
void entryform::definirAtual(IDocumentoEntrada* Documento) { documentoAtual = Documento; }

// Takes a snapshot of the header as it stands on screen, including edits not yet in the header
// record. Changing the returned struct does not change the form; the Definir methods below do
// that.
TCamposEntrada TDocumentoEntradaDigEmNf::Campos() const
{
    IVisaoDigEmNf& v = m_.Visao();
    TCamposEntrada c;
    c.CodPedido = v.Texto(QStringLiteral("CodPedido"));
    c.CodOper = v.Texto(QStringLiteral("CodOper"));
    c.CodCliente = v.Texto(QStringLiteral("CodCliente"));
    c.MostraCliente = v.Texto(QStringLiteral("MostraCliente"));
    c.CodTranspt = v.Texto(QStringLiteral("CodTranspt"));
    c.CodVendedor = v.Texto(QStringLiteral("CodVendedor"));
    // The lookup field holds a code, so it is translated through the list the header loaded. The
    // sale type and payment term below work the same way.
    c.MostraVendedor = descricaoNaLista(m_.Cabecalho().ListaVendedores(), v.Texto(QStringLiteral("MostraVendedor")));
    c.TipoVenda = v.Texto(QStringLiteral("TipoVenda"));
    c.MostraTipoVenda = descricaoNaLista(m_.Cabecalho().ListaTiposVenda(), v.Texto(QStringLiteral("MostraTipoVenda")));
    c.DataPedido = v.Texto(QStringLiteral("DataPedido"));
    c.CodPrazo = v.Texto(QStringLiteral("CodPrazo"));
    c.MostraPrazo = descricaoNaLista(m_.Cabecalho().ListaPrazos(), v.Texto(QStringLiteral("MostraPrazo")));
    c.CodPedidoDevol = v.Texto(QStringLiteral("CodPedidoDevol"));
    c.TipoPedidoDevol = v.Texto(QStringLiteral("TipoPedidoDevol"));
    c.MostraTipoPedidoDevol = v.Texto(QStringLiteral("MostraTipoPedidoDevol"));
    c.CFOPCabec = v.Texto(QStringLiteral("CFOPCabec"));
    c.CFOPCabec2 = v.Texto(QStringLiteral("CFOPCabec2"));
    // Text that cannot be read as a number becomes 0, so the caller cannot tell an empty discount
    // from a typed zero.
    c.DescontoVlr = formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoVlr"))).value_or(0);
    c.DescontoPerc = formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoPerc"))).value_or(0);
    c.CBReceberImpOrc = v.Texto(QStringLiteral("CBReceberImpOrc"));
    return c;
}

void TDocumentoEntradaDigEmNf::DefinirPrazo(const QString& CodPrazo, const QString& MostraPrazo)
{
    // Only the screen changes here; unlike DefinirDesconto, the header record is not touched.
    // MostraPrazo may be a code or a description, since Campos translates a known code and passes
    // other text through.
    m_.Visao().DefinirTexto(QStringLiteral("CodPrazo"), CodPrazo);
    m_.Visao().DefinirTexto(QStringLiteral("MostraPrazo"), MostraPrazo);
}

void TDocumentoEntradaDigEmNf::DefinirPedidoDevolvido(const QString& TipoPedidoDevol, const QString& CodPedidoDevol,
                                                      const std::optional<QString>& CodDocumentoDevolvido)
{
    m_.Visao().DefinirTexto(QStringLiteral("TipoPedidoDevol"), TipoPedidoDevol);
    m_.Visao().DefinirTexto(QStringLiteral("CodPedidoDevol"), CodPedidoDevol);
    // Without a value the returned document already held stays as it is; an empty string, by
    // contrast, replaces it.
    if (CodDocumentoDevolvido)
        m_.Devolucao().DefinirDocumentoDevolvido(*CodDocumentoDevolvido);
}

QString TDocumentoEntradaDigEmNf::CodDocumentoDevolvido() const { return m_.Devolucao().DocumentoDevolvido(); }

bool TDocumentoEntradaDigEmNf::TipoPedidoDevolVisivel() const
{
    return m_.Visao().Visivel(QStringLiteral("TipoPedidoDevol"));
}

bool TDocumentoEntradaDigEmNf::FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido, const QString& CodCliente)
{
    return m_.Devolucao().FLocalizaPedidoCDevol(CodEmpresa, TipoPedido, CodPedido, CodCliente);
}

void TDocumentoEntradaDigEmNf::DefinirDesconto(double DescontoPerc, double DescontoVlr)
{
    // The screen gets two decimals while the record below gets the full value. After a discount of
    // 3.456, Campos reads back the two-decimal figure but PedidoC still holds 3.456.
    m_.Visao().DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(DescontoPerc, 2));
    m_.Visao().DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(DescontoVlr, 2));
    // Before a header exists the discount lives on the screen alone.
    if (m_.PedidoC()) {
        m_.PedidoC()->SetDescontoperc(DescontoPerc);
        m_.PedidoC()->SetDescontovlr(DescontoVlr);
    }
}

// Points at the engine's own header, so writes through it change the document. Null when no header
// is loaded, and the pointer should not be kept across calls that may replace the header.
TPedidoc* TDocumentoEntradaDigEmNf::PedidoC() { return m_.PedidoC() ? &*m_.PedidoC() : nullptr; }
// This is the live item list, not a copy: adding or removing items here alters the document and
// can invalidate references to its elements.
QList<TPedidoi>& TDocumentoEntradaDigEmNf::PedidoI() { return m_.PedidoI(); }
const TCdoperc* TDocumentoEntradaDigEmNf::CdOperc() const { return m_.CdOperc() ? &*m_.CdOperc() : nullptr; }
// Lends the customer without sharing ownership; null when the header has none.
const TCliente* TDocumentoEntradaDigEmNf::Cliente() const { return m_.Cabecalho().Cliente().get(); }

QString TDocumentoEntradaDigEmNf::Modo() const { return m_.Quadro().OpcaoCab(); }
QString TDocumentoEntradaDigEmNf::TpOperacao() const { return m_.Cabecalho().TpOperacaoAtual(); }
bool TDocumentoEntradaDigEmNf::SolicitaInssRetido() const { return m_.Cabecalho().SolicitaInssRetido(); }
double TDocumentoEntradaDigEmNf::ValorDescontoAtacado() const
{
    return m_.RegrasItem().Descontos().ValorDescontoAtacado();
}
int TDocumentoEntradaDigEmNf::NumeroTroca() const { return m_.Importacao().NumeroTroca(); }
bool TDocumentoEntradaDigEmNf::ImportadoDeOrcamento() const { return m_.Importacao().OrcamentoImportado(); }
QString TDocumentoEntradaDigEmNf::ChaveCupomImportacao() const { return m_.Importacao().ChaveCupomImportacao(); }
void TDocumentoEntradaDigEmNf::DefinirChaveCupomImportacao(const QString& Chave)
{
    m_.Importacao().DefinirChaveCupomImportacao(Chave);
}
bool TDocumentoEntradaDigEmNf::FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const
{
    return m_.Importacao().FVerificaOrcImportado(CodEmpresa, CodOrc);
}
bool TDocumentoEntradaDigEmNf::BoletoConfigurado() const { return m_.GravacaoCab().BoletoConfigurado(); }
bool TDocumentoEntradaDigEmNf::ModoProposta() const { return m_.GravacaoCab().ModoProposta(); }
QString TDocumentoEntradaDigEmNf::CodPrazoMemorizado() const { return m_.Importacao().CodPrazoMemorizado(); }
// Forgetting the memorised term means storing an empty string, which CodPrazoMemorizado then
// returns.
void TDocumentoEntradaDigEmNf::LimparPrazoMemorizado() { m_.Importacao().DefinirCodPrazoMemorizado({}); }
QString TDocumentoEntradaDigEmNf::TextoTributosAproximados() const
{
    return m_.Faturamento().TextoTributosAproximados();
}
double TDocumentoEntradaDigEmNf::ValorFreteAnulado() const { return m_.Devolucao().NotaAnulada().Valor; }
QString TDocumentoEntradaDigEmNf::NumeroNotaEntradaDevolvida() const { return m_.Devolucao().NotaEntradaEscolhida(); }
// Callers can only lower this flag through here; DefinirAvisoImpressaoFatura below is the opposite
// case and can only raise its own.
void TDocumentoEntradaDigEmNf::LimparReservaSeries() { m_.Faturamento().DefinirReservaSeries(false); }

// Borrowed from the engine like the customer above, and null while there is no current sale
// object.
TVendaNF* TDocumentoEntradaDigEmNf::VendaNF() { return m_.VendaNF().VendaAtual().get(); }
TDigitacaoEmissaoNfBO* TDocumentoEntradaDigEmNf::GetDigitacaoEmissaoNfBO() { return m_.GetDigitacaoEmissaoNfBO(); }

double TDocumentoEntradaDigEmNf::PII_CalculaValorPedidoQ(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido, bool AplicaDescontoCab,
                                                         double DescontoPerc, double DescontoVlr, double Frete,
                                                         double DescontoAdicional, double OutrasDespesas,
                                                         double Seguro, const QString& TipoFrete, int CasasDecimais,
                                                         bool SomaIPI)
{
    // Arguments pass in the order received. Many neighbours are plain doubles, so two swapped by
    // mistake would still compile and give a wrong total.
    return m_.ValorDocumento().PII_CalculaValorPedidoQ(CodEmpresa, TipoPedido, CodPedido, AplicaDescontoCab,
                                                       DescontoPerc, DescontoVlr, Frete, DescontoAdicional,
                                                       OutrasDespesas, Seguro, TipoFrete, CasasDecimais, SomaIPI);
}

bool TDocumentoEntradaDigEmNf::FAutorizQteProds(TClientDataSet& Lista)
{
    return m_.RegrasItem().FAutorizQteProds(Lista);
}
bool TDocumentoEntradaDigEmNf::FOperacaoImportacao() const { return m_.FOperacaoImportacao(); }
bool TDocumentoEntradaDigEmNf::FVerificaUtilizacaoDAV() const { return m_.FVerificaUtilizacaoDAV(); }
bool TDocumentoEntradaDigEmNf::FImportadoDePreVenda() const
{
    // True only when the order number is filled, the imported type is "55" and both numbers are
    // equal. The filled test matters because two empty numbers would also be equal. Trimming
    // applies to that test alone: "123" and "123 " do not match. No header gives false.
    const TPedidoc* cab = m_.PedidoC() ? &*m_.PedidoC() : nullptr;
    return cab && !cab->GetCodorc().trimmed().isEmpty() && cab->GetTipopedidoimportado() == QLatin1String("55") &&
           cab->GetCodorc() == cab->GetCodpedidoimportado();
}

void TDocumentoEntradaDigEmNf::DefinirAvisoImpressaoFatura() { m_.Faturamento().DefinirAvisoImpressaoFatura(true); }

bool TDocumentoEntradaDigEmNf::FBaixaEstoqueNFAuto() { return m_.RegrasItem().Estoque().FBaixaEstoqueNFAuto(); }

void TDocumentoEntradaDigEmNf::PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov,
                                                  const QString& Documento, const QString& CodProd,
                                                  const QString& CodCliente, const QDateTime& Data,
                                                  const QString& SaidaConsignacao, int IdItem)
{
    // Five of the texts stand side by side, so their order has to be checked by eye when a call
    // changes.
    m_.RegrasItem().EscolhaLotes().PGravaLoteMovBaixa(CodEmpresa, TipoMov, Documento, CodProd, CodCliente, Data,
                                                      SaidaConsignacao, IdItem);
}

void TDocumentoEntradaDigEmNf::PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento,
                                                 const QString& CodProd, const QString& CodFornec,
                                                 const QString& DataEntrada, double Preco, int IdItem)
{
    // The entry date travels as text here, whereas the outgoing lot movement above takes a
    // QDateTime.
    m_.Servicos().PGravaLoteEntrada(CodEmpresa, Documento, CodProd, CodFornec, DataEntrada, Preco, IdItem);
}

bool TDocumentoEntradaDigEmNf::FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, const QString& DocPreVenda)
{
    return m_.RegrasItem().Lotes().FVerificaLotesPedido(CodEmpresa, TipoPedido, CodPedido, DocPreVenda);
}

void TDocumentoEntradaDigEmNf::Mostrar()
{
    // The first pair of parentheses fetches the callback and the second runs it. Without the test,
    // calling an unset one would fail, so a document with no form attached simply shows nothing.
    if (m_.Quadro().MostrarFormulario())
        m_.Quadro().MostrarFormulario()();
}

bool TDocumentoEntradaDigEmNf::EmItens() const { return m_.Quadro().EmItens(); }

bool TDocumentoEntradaDigEmNf::FMudaDeOpcao()
{
    return m_.Itens().FMudaDeOpcao();
}

// --- set-up of the issuing form ---

void TDocumentoEntradaDigEmNf::DefinirTextoTributosAproximados(const QString& Texto)
{
    m_.Faturamento().DefinirTextoTributosAproximados(Texto);
}

void TDocumentoEntradaDigEmNf::RetornaAoCabecalho(const QString& CodPedido)
{
    // Loads order type "51" of the session's branch, after digEmNf::CodPedido has put the number
    // into its stored form. The fields are refreshed only when the load succeeds, because
    // PMostraDadosCab takes no argument and shows what the engine holds.
    if (m_.GravacaoCab().FMontaSqlPedidoC(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                                          digEmNf::CodPedido(CodPedido)))
        m_.GravacaoCab().PMostraDadosCab();
}
