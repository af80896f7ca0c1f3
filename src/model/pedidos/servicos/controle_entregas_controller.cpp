/*
 * Connects exchanges and sale returns to the open delivery items of the documents they came from.
 * For an exchange, CarregaEntregasTroca must run first, because MontaDadosTroca reads the
 * deliveries it leaves on the items; the two builders for returns look their deliveries up
 * themselves. Both paths gather rows into lines with acumulaLinha and finish in marcaLinhas, which
 * needs the complete sums. The remaining methods save, give back, look up or reserve delivery
 * records through DAOs created for the call, so the class keeps no state of its own.
 */
#include "model/pedidos/servicos/controle_entregas_controller.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/vendas/paramentrega.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

using Par = QPair<QString, QVariant>;

TSQLConnection* conexaoEntregas()
{
    return TConexao::getInstancia()->GetConexao();
}

// The delivery items still to hand over.
TCondicaoSQL itensAbertos()
{
    // Starts with AND because it extends a condition that the item query already has. 01 is
    // awaiting pickup and 02 is being loaded, so goods in transit or already delivered stay out.
    return TCondicaoSQL(QStringLiteral(" AND STATUS IN ('01', '02')"));
}

// Adds the row to the line of its origin and product, or starts one.
void acumulaLinha(TColDadosTrocaControleEntrega& Lista, const QString& Documento, const QString& Empresa,
                  const QString& Tipo, const QString& Codigo, const QString& Codprod, double Quantidade,
                  double QuantidadeOriginal, const TEntregac& Entrega)
{
    // Company, type, code and product together identify a line, so the same product coming from
    // two origin documents gives two lines.
    for (int i = 0; i < Lista.Count(); ++i) {
        TDadosTrocaControleEntrega* l = Lista.GetItem(i);
        if (l->Codempresaorigem == Empresa && l->Tipodoctoorigem == Tipo && l->Coddoctoorigem == Codigo
            && l->Codprod == Codprod) {
            // Both sums grow: rows of 2 out of 2 and 3 out of 3 become one line of 5 out of 5. The
            // delivery items are left alone, because the first row already attached them and
            // adding them again would double QuantidadeEntrega.
            l->Quantidade += Quantidade;
            l->QuantidadeOriginal += QuantidadeOriginal;
            return;
        }
    }
    auto linha = std::make_unique<TDadosTrocaControleEntrega>();
    linha->Documento = Documento;
    linha->Codempresaorigem = Empresa;
    linha->Tipodoctoorigem = Tipo;
    linha->Coddoctoorigem = Codigo;
    linha->Codprod = Codprod;
    linha->Quantidade = Quantidade;
    linha->QuantidadeOriginal = QuantidadeOriginal;
    linha->Identregac = Entrega.GetIdentregac();
    // Only delivery items of this product are attached. When there are none the line is still
    // added, and its QuantidadeEntrega is 0.
    if (Entrega.Itens)
        for (int i = 0; i < Entrega.Itens->Count(); ++i)
            if (Entrega.Itens->GetItem(i)->GetCodprod() == Codprod)
                linha->ItensEntrega->Adicionar(Entrega.Itens->Compartilhado(i));
    Lista.Add(std::move(linha));
}

// Whether each line's pending delivery items go to the exchange without
// asking: all of them when the whole product of the origin comes back and
// covers them; a part only when the delivery settings allow it.
void marcaLinhas(TColDadosTrocaControleEntrega& Lista, double Tolerancia)
{
    // Without a settings record partial returns are not permitted, and their lines keep
    // AbateAutomatico at its default of false.
    const auto param = TParametrosBO::getInstancia(conexaoEntregas())->RetornaParamentrega();
    const bool parcialPermitido = param && param->GetREGRAQTDINFORMADAMENORTROCADA() == 2;
    for (int i = 0; i < Lista.Count(); ++i) {
        TDadosTrocaControleEntrega* l = Lista.GetItem(i);
        // A zero tolerance needs its own exact comparison, since no absolute difference is below
        // 0. With 0.001, a return of 9.9995 out of 10 still counts as the whole product.
        const bool inteiro = Tolerancia > 0 ? std::abs(l->QuantidadeOriginal - l->Quantidade) < Tolerancia
                                            : l->QuantidadeOriginal == l->Quantidade;
        // With 10 sold, 10 returned and 4 pending, 10 >= 4 marks the line; with 12 pending it
        // stays unmarked. For 6 returned out of 10 with 4 pending, the surplus of 2 exceeds 0.001,
        // so the line is marked if the setting permits partial returns.
        if (inteiro)
            l->AbateAutomatico = l->Quantidade >= l->QuantidadeEntrega() - Tolerancia;
        else if (parcialPermitido)
            l->AbateAutomatico = l->Quantidade - l->QuantidadeEntrega() > 0.001;
    }
}

// A header without open items is treated like no delivery at all, so callers need a single null
// test and can go on to another origin.
std::unique_ptr<TEntregac> entregaComItens(const QString& Empresa, const QString& Tipo, const QString& Codigo)
{
    auto entrega = TControleEntregasController::RetornaEntrega(Empresa, Tipo, Codigo, itensAbertos());
    if (entrega && entrega->Itens && entrega->Itens->Count() > 0)
        return entrega;
    return nullptr;
}

// The delivery of an order, or of the order it was imported from.
std::unique_ptr<TEntregac> entregaOuImportada(const QString& Empresa, const QString& Tipo, const QString& Codigo)
{
    auto entrega = entregaComItens(Empresa, Tipo, Codigo);
    // Only type 51 is followed back to an imported order; for other types the null result is
    // final.
    if (entrega || Tipo != QLatin1String("51"))
        return entrega;
    QString importado;
    TPedidocDaoImpl(conexaoEntregas()).RetornaPedidoImportado(Empresa, Codigo, Tipo, importado);
    // The key packs company (2 characters), type (2) and code (8), so anything shorter than 12
    // cannot be split. For example, 015500001234 becomes company 01, type 55 and code 00001234.
    if (importado.size() < 12)
        return nullptr;
    return entregaComItens(importado.left(2), importado.mid(2, 2), importado.mid(4, 8));
}

}  // namespace

// The item list exists from construction, which lets acumulaLinha add to it without a null check.
TDadosTrocaControleEntrega::TDadosTrocaControleEntrega() : ItensEntrega(std::make_shared<TColEntregai>()) {}
TDadosTrocaControleEntrega::~TDadosTrocaControleEntrega() = default;

double TDadosTrocaControleEntrega::QuantidadeEntrega() const
{
    double total = 0;
    if (ItensEntrega)
        for (int i = 0; i < ItensEntrega->Count(); ++i)
            total += ItensEntrega->GetItem(i)->GetQuantidade();
    return total;
}

std::unique_ptr<TEntregac> TControleEntregasController::RetornaEntrega(const QString& Codempresa, const QString& Tipo,
                                                                       const QString& Documento,
                                                                       const TCondicaoSQL& FiltroItens)
{
    // The DAO takes the document before the type, the reverse of this method's order. Both are
    // strings, so a swap would compile unnoticed.
    return TEntregacDao(conexaoEntregas()).RetornarPorDocumento(Codempresa, Documento, Tipo, true, FiltroItens);
}

std::unique_ptr<TEntregac> TControleEntregasController::RetornaEntregaDocumento(const QString& Codempresa,
                                                                                const QString& Documento,
                                                                                const QString& Tipo)
{
    return TEntregacDao(conexaoEntregas()).RetornarPorDocumento(Codempresa, Documento, Tipo, true);
}

bool TControleEntregasController::ExisteEntregaAberta(const QString& Codempresa, const QString& Tipo,
                                                      const QString& Documento)
{
    return TEntregacDao(conexaoEntregas()).ExisteItemAguardando(Codempresa, Documento, Tipo);
}

// The document comes before the type here, while ExisteEntregaAberta takes the type first; check
// the order when replacing one call with the other.
bool TControleEntregasController::ExisteEntregaRealizada(const QString& Codempresa, const QString& Documento,
                                                         const QString& Tipo)
{
    return TEntregacDao(conexaoEntregas()).ExisteItemEntregue(Codempresa, Documento, Tipo);
}

void TControleEntregasController::CarregaEntregasTroca(TTroca_cab* Troca, bool IncluiItensDaTroca)
{
    if (!Troca || !Troca->GetItens())
        return;
    TCondicaoSQL filtro = itensAbertos();
    // Status 13 marks items taken over by an exchange, and the IDTROCA test keeps out those taken
    // by other exchanges. The outer parentheses stop the OR from widening the condition this text
    // is appended to.
    if (IncluiItensDaTroca)
        filtro = TCondicaoSQL(QStringLiteral(" AND ((STATUS IN ('01', '02')) OR (STATUS IN ('13') AND "
                                             "ENTREGAI.IDTROCA = :IDTROCAENTREGA))"),
                              {Par(QStringLiteral("IDTROCAENTREGA"), Troca->GetIdtroca())});
    for (TTroca_item* item : Troca->GetItens()->Itens()) {
        // Assigned even when no delivery is found, so a reload replaces the result of an earlier
        // one with null.
        item->SetEntrega(std::shared_ptr<TEntregac>(
            RetornaEntrega(item->GetCodempresadoctoorigem(), item->GetTipodoctoorigem(), item->GetCoddoctoorigem(),
                           filtro)));
        // The flags are only raised here, never cleared: an item without a delivery keeps the flag
        // it had, and one item with a delivery is enough to flag the whole exchange.
        if (item->GetEntrega()) {
            item->SetControleEntrega(true);
            Troca->SetPossuiControleEntrega(true);
        }
    }
}

std::unique_ptr<TColDadosTrocaControleEntrega> TControleEntregasController::MontaDadosTroca(const TTroca_cab* Troca)
{
    auto lista = std::make_unique<TColDadosTrocaControleEntrega>();
    // No exchange or no item list gives an empty list, whereas an item without a loaded delivery
    // gives null. Callers must tell the two apart.
    if (!Troca || !Troca->GetItens())
        return lista;
    for (const TTroca_item* item : Troca->GetItens()->Itens()) {
        // One such item discards the lines already built, so the caller never receives a partial
        // picture of the exchange.
        if (!item || !item->GetEntrega() || !item->GetEntrega()->Itens)
            return nullptr;
        acumulaLinha(*lista, Troca->GetIdtroca(), item->GetCodempresadoctoorigem(), item->GetTipodoctoorigem(),
                     item->GetCoddoctoorigem(), item->GetCodprod(), item->GetQuantidade(),
                     item->GetQuantNoPedidoOriginal(), *item->GetEntrega());
    }
    // Marking waits until all items are added, because it compares summed quantities. Tolerance 0
    // makes the exchange compare them exactly, unlike the returns, which pass 0.001.
    marcaLinhas(*lista, 0);
    return lista;
}

std::unique_ptr<TColDadosTrocaControleEntrega> TControleEntregasController::MontaDadosDevolucao(const TVendaNF* VendaNF)
{
    try {
        if (!VendaNF || !VendaNF->vCabecalho || !VendaNF->vItens || VendaNF->vItens->Count() == 0)
            return nullptr;
        const TPedidoc& cab = *VendaNF->vCabecalho;
        // Only operations flagged as sale returns go on; other invoices give null, the same answer
        // as a return without an open delivery.
        if (!cab.GetCdoperc() || cab.GetCdoperc()->GetDevvenda() != QLatin1String("S"))
            return nullptr;
        std::unique_ptr<TEntregac> entrega;
        QString empresa, tipo, codigo;
        // The order being returned takes precedence over the imported one. The first case uses the
        // invoice's own company, the second the company recorded with the imported order.
        if (cab.GetTipopedidodevolucao() == QLatin1String("51") || cab.GetTipopedidodevolucao() == QLatin1String("55")) {
            empresa = cab.GetCodempresa();
            tipo = cab.GetTipopedidodevolucao();
            codigo = cab.GetCodpedidodevolucao();
            // If the delivery is found through an imported order, empresa, tipo and codigo still
            // name the order from the header, and the lines are built with those values.
            entrega = entregaOuImportada(empresa, tipo, codigo);
        } else if (cab.GetTipopedidoimportado() == QLatin1String("55")) {
            empresa = cab.GetCodEmpresaImportado();
            tipo = cab.GetTipopedidoimportado();
            codigo = cab.GetCodpedidoimportado();
            entrega = entregaComItens(empresa, tipo, codigo);
        }
        if (!entrega)
            return nullptr;
        auto lista = std::make_unique<TColDadosTrocaControleEntrega>();
        for (const auto& item : VendaNF->vItens->Itens()) {
            // Invoice items without returned rows add nothing; if that holds for all of them, the
            // list stays empty and null is returned below.
            if (!item->GetDevolucaoItens())
                continue;
            for (const auto& linha : item->GetDevolucaoItens()->Itens())
                acumulaLinha(*lista, cab.GetTipopedido() + cab.GetCodpedido(), empresa, tipo, codigo,
                             linha->GetCodprod(), linha->GetQuantidade(), linha->GetQuantidadeOrigem(), *entrega);
        }
        // The 0.001 tolerance absorbs small rounding differences between the returned and the
        // original quantities.
        marcaLinhas(*lista, 0.001);
        if (lista->Count() == 0)
            return nullptr;
        return lista;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TColDadosTrocaControleEntrega> TControleEntregasController::MontaDadosDevolucaoItens(
    const TVendaNF* VendaNF)
{
    if (!VendaNF || !VendaNF->vCabecalho || !VendaNF->vItens || VendaNF->vItens->Count() == 0)
        return nullptr;
    const TPedidoc& cab = *VendaNF->vCabecalho;
    if (!cab.GetCdoperc() || cab.GetCdoperc()->GetDevvenda() != QLatin1String("S"))
        return nullptr;
    auto lista = std::make_unique<TColDadosTrocaControleEntrega>();
    for (const auto& item : VendaNF->vItens->Itens()) {
        if (!item->GetDevolucaoItens())
            continue;
        for (const auto& linha : item->GetDevolucaoItens()->Itens()) {
            const QString tipo = ConverteTipoDocumentoOrigem(linha->GetTipoDoctoOrigem());
            // The delivery is looked up again for each returned row, since rows of one invoice may
            // come from different documents.
            auto entrega = entregaOuImportada(linha->GetCodempresa(), tipo, linha->GetDoctoOrigem());
            // For type 51 the row's order code is a second key, tried only when the origin
            // document code leads to no open delivery and the order code is filled in.
            if (!entrega && tipo == QLatin1String("51") && !linha->GetCodpedidoOrigem().isEmpty())
                entrega = entregaOuImportada(linha->GetCodempresa(), tipo, linha->GetCodpedidoOrigem());
            // A row without an open delivery is skipped on its own. This differs from
            // MontaDadosTroca, where one missing delivery cancels the whole result.
            if (!entrega)
                continue;
            // The line is keyed by the origin document code even when the delivery was found by
            // order code, so rows of the same document still add up in one line.
            acumulaLinha(*lista, cab.GetTipopedido() + cab.GetCodpedido(), linha->GetCodempresa(), tipo,
                         linha->GetDoctoOrigem(), linha->GetCodprod(), linha->GetQuantidade(),
                         linha->GetQuantidadeOrigem(), *entrega);
        }
    }
    marcaLinhas(*lista, 0.001);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

QString TControleEntregasController::ConverteTipoDocumentoOrigem(const QString& TipoDocto)
{
    // An empty text does not count as numeric; it fails the comparisons below and gives an empty
    // result.
    bool digitos = !TipoDocto.isEmpty();
    for (const QChar c : TipoDocto)
        digitos = digitos && c.isDigit();
    if (digitos)
        return TipoDocto;
    if (TipoDocto == QLatin1String("NP") || TipoDocto == QLatin1String("NF") || TipoDocto == QLatin1String("NE"))
        return QStringLiteral("51");
    if (TipoDocto == QLatin1String("CF") || TipoDocto == QLatin1String("NC") || TipoDocto == QLatin1String("ST"))
        return QStringLiteral("56");
    if (TipoDocto == QLatin1String("PD"))
        return QStringLiteral("55");
    return {};
}

bool TControleEntregasController::GravaItensEntrega(const TColEntregai& Itens, TSQLConnection* Conexao)
{
    try {
        TEntregaiDAO dao(Conexao ? Conexao : conexaoEntregas());
        for (int i = 0; i < Itens.Count(); ++i) {
            const TEntregai* item = Itens.GetItem(i);
            // The lookup uses the id together with the company, so an id that exists only in
            // another branch leads to an insert.
            if (dao.Retornar(item->GetIdentregai(), item->GetCodempresa()))
                dao.Atualizar(*item);
            else
                dao.Inserir(*item);
        }
        return true;
    } catch (const std::exception& e) {
        // The failure leaves as an Exception carrying only its message. Items written before it
        // are not undone here; that depends on the transaction the caller holds.
        throw Exception(MensagemDe(e));
    }
}

bool TControleEntregasController::EstornaItensTroca(const QString& Codempresa, const QString& Idtroca,
                                                    bool RecriaItens, TSQLConnection* Conexao)
{
    try {
        TEntregaiDAO dao(Conexao ? Conexao : conexaoEntregas());
        // The rows are read into a list before any change, so the inserts and deletes below do not
        // affect which items are processed.
        const auto tomados = dao.RetornarLista(TCondicaoSQL(
            QStringLiteral("WHERE STATUS = '13' AND IDTROCA = :IDTROCA AND CODEMPRESA = :CODEMPRESA"),
            {Par(QStringLiteral("IDTROCA"), Idtroca), Par(QStringLiteral("CODEMPRESA"), Codempresa)}));
        // Having nothing to give back counts as success, so the call can be repeated for the same
        // exchange.
        if (!tomados)
            return true;
        for (int i = 0; i < tomados->Count(); ++i) {
            const TEntregai* item = tomados->GetItem(i);
            if (RecriaItens) {
                // The item comes back as a new row with its own id, keeping the delivery header,
                // product, quantity and item number. Fields not set here, such as the lot, are not
                // carried over.
                TEntregai novo;
                novo.SetIdentregai(RetornaNovoIdEntregai());
                novo.SetIdentregac(item->GetIdentregac());
                novo.SetCodempresa(item->GetCodempresa());
                novo.SetCodprod(item->GetCodprod());
                novo.SetQuantidade(item->GetQuantidade());
                novo.SetIditem(item->GetIditem());
                novo.SetTipoentrega(item->GetTipoentregaOriginal());
                // The new status follows the original delivery type, not the current one: R goes
                // back to awaiting pickup and other types to loading. Both are open states, so
                // itensAbertos can find the item again.
                novo.SetStatus(item->GetTipoentregaOriginal() == QLatin1String("R") ? entregas::status::AguardandoRetirada
                                                                                     : entregas::status::EmCarregamento);
                // The status period and the planned date restart now; the dates of the deleted row
                // are not kept.
                novo.SetDatainiciostatus(relogio::agora());
                novo.SetDatapentrega(relogio::agora());
                novo.SetHorainiciostatus(relogio::agora().toString(QStringLiteral("HH:mm")));
                dao.Inserir(novo);
            }
            // Runs with or without RecriaItens. The replacement is inserted first, so a failed
            // insert leaves the loop before the original row is deleted.
            dao.Excluir(item->GetIdentregai(), item->GetCodempresa());
        }
        return true;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

bool TControleEntregasController::TrocaPossuiItemDevolvido(const TTroca_cab* Troca)
{
    if (!Troca || !Troca->GetItens())
        return false;
    // The query covers the whole exchange, so the first item with a loaded delivery settles the
    // answer. Without any loaded delivery the result is false and the database is not asked, which
    // is why CarregaEntregasTroca should run before.
    for (const TTroca_item* item : Troca->GetItens()->Itens())
        if (item->GetEntrega())
            return TEntregaiDAO(conexaoEntregas()).ExisteItemTrocaDevolvido(Troca->GetIdtroca(),
                                                                            Troca->GetCodempresa());
    return false;
}

bool TControleEntregasController::ExisteItemTrocaDevolvido(const QString& Codempresa, const QString& Idtroca,
                                                          TSQLConnection* Conexao)
{
    TSQLConnection* conexao = Conexao ? Conexao : conexaoEntregas();
    auto* parametros = TParametrosBO::getInstancia(conexao);
    const auto parafat = parametros->RetornaParafat();
    const auto paramentrega = parametros->RetornaParamentrega();
    // Both settings must be S: delivery control in use and exchange items included in it. If
    // either is off or its record is missing, the answer is false without a query on the items.
    if (!parafat || parafat->GetUtilizacontroleentrega() != QLatin1String("S") || !paramentrega
        || paramentrega->GetIncluiitemdetroca() != QLatin1String("S"))
        return false;
    return TEntregaiDAO(conexao).ExisteItemTrocaDevolvido(Idtroca, Codempresa);
}

bool TControleEntregasController::MarcaEntregaEmUso(const QString& Codempresa, int Identregac, bool EmUso)
{
    TEntregacDao dao(conexaoEntregas());
    const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario();
    bool resultado = false;
    QString ocupante;
    // The mark must be seen by the other stations at once; when the caller
    // holds a transaction it stays the caller's to end. The holder is read
    // in the same transaction that writes the mark.
    try {
        // ocupante and resultado are captured by reference because the block cannot return a
        // value; both are read after it ends.
        conexaoEntregas()->ExecutarEmTransacao([&] {
            auto entrega = dao.Retornar(Identregac, Codempresa);
            // A header that does not exist leaves resultado false, so the caller gets false and no
            // exception.
            if (!entrega)
                return;
            const QString atual = entrega->GetRegistroemusopor().trimmed();
            // Names are compared trimmed and without regard to case, so ANA and ana are the same
            // holder and may mark the header again. The holder is checked only when marking, not
            // when freeing.
            if (EmUso && !atual.isEmpty() && atual.compare(usuario.trimmed(), Qt::CaseInsensitive) != 0) {
                ocupante = atual;
                return;
            }
            entrega->SetRegistroemusopor(EmUso ? usuario : QString());
            resultado = dao.Atualizar(*entrega);
        });
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
    // Raised after the block rather than inside it, so a refusal does not end the transaction as a
    // failure and its message does not pass through the handler above.
    if (!ocupante.isEmpty())
        throw Exception(QStringLiteral("A entrega ") + QString::number(Identregac)
                        + QStringLiteral(" está em uso pelo usuário ") + ocupante + QLatin1Char('.'));
    return resultado;
}

QString TControleEntregasController::RetornaCodloteItemEntrega(int Identregai)
{
    try {
        // Id 0 stands for no delivery item and gives an empty lot without a query.
        if (Identregai == 0)
            return {};
        // The item is searched only in the branch of the current session; an id from another
        // branch gives an empty lot.
        const auto item = TEntregaiDAO(conexaoEntregas())
                              .Retornar(Identregai, TSessao::getInstancia()->RetornaFilial()->GetCodempresa());
        return item ? item->GetCodlote() : QString();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao consultar o lote\r") + MensagemDe(e));
    }
}

QString TControleEntregasController::RetornaDescricaoStatus(const QString& Status)
{
    // The position is the status code minus one, so the order must not change: 01 reads the first
    // text and 15 the last. Status 13, which EstornaItensTroca looks for, is the exchange item not
    // yet returned.
    static const char* const descricoes[] = {"Aguardando retirada pelo cliente",
                                             "Mercadoria em carregamento",
                                             "Aguardando liberação do veículo",
                                             "Mercadoria em trânsito",
                                             "Mercadoria retirada pelo cliente",
                                             "Mercadoria entregue",
                                             "Mercadoria entregue parcialmente",
                                             "Mercadoria não entregue",
                                             "Documento cancelado/devolvido pelo cliente",
                                             "Aguardando retirada em outra filial",
                                             "Mercadoria a comprar",
                                             "Mercadoria de separação",
                                             "Item de troca não devolvido",
                                             "Item de troca devolvido",
                                             "Aguardando baixa automática"};
    bool ok = false;
    const int numero = Status.toInt(&ok);
    // Codes have two characters, so 1 is refused while 01 is accepted. The range test keeps the
    // index within the 15 texts; a new status needs both a text and a higher limit.
    if (!ok || Status.size() != 2 || numero < 1 || numero > 15)
        return {};
    return QString::fromUtf8(descricoes[numero - 1]);
}

QString TControleEntregasController::RetornaCorStatus(const QString& Status)
{
    return entregas::PCorStatusEntrega(Status, conexaoEntregas());
}

int TControleEntregasController::RetornaNovoIdEntregai()
{
    return entregas::FProximoIdEntregaI(conexaoEntregas());
}
