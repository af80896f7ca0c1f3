// Serial numbers of an item: the checks the chosen serials pass and the
// rows they become (reservations of a sale, entry movements of an entry,
// the document's usage links), written in the caller's transaction.

#include "core/negocio/consultas_registros.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"

#include <QSet>
#include <cmath>
#include <optional>

bool TGravacaoItemDigEmNf::controleSerie(Contexto& C)
{
    const auto parafat = C.Parafat();
    return parafat && parafat->GetControleserie() == QLatin1String("S");
}

// An entry by own document or a sales return brings serials in; every
// other operation takes them out.
bool TGravacaoItemDigEmNf::operacaoDeEntrada(Contexto& C)
{
    const TCdoperc* op = C.Operacao();
    return op && (op->GetTpoperacao() == QLatin1String("A") || op->GetDevvenda() == QLatin1String("S"));
}

bool TGravacaoItemDigEmNf::FConfereQuantidadeSeriais()
{
    Contexto c(*this);
    const TProduto* produto = c.Produto();
    const TCdoperc* op = c.Operacao();
    if (!controleSerie(c) || !produto || produto->GetControleserie() != QLatin1String("S") || !op
        || op->GetAtualest() != QLatin1String("S") || !operacaoDeEntrada(c) || !m_.SeriaisSel())
        return true;
    if (valor(QStringLiteral("Quantidade")) == m_.SeriaisSel()->size())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O número de seriais está diferente da quantidade de itens do produto."));
    return false;
}

bool TGravacaoItemDigEmNf::FValidaSeriaisReservados()
{
    Contexto c(*this);
    const TProduto* produto = c.Produto();
    const TCdoperc* op = c.Operacao();
    if (!controleSerie(c) || !produto || produto->GetControleserie() != QLatin1String("S") || operacaoDeEntrada(c))
        return true;
    // A document copied from a coupon keeps the serials its coupon sold.
    if (!m_.Importacao().ChaveCupomImportacao().trimmed().isEmpty() || !m_.SeriaisSel())
        return true;
    const QList<TSerialSelecionado>& sel = *m_.SeriaisSel();
    if ((!op || op->GetAtualest() != QLatin1String("S")) && sel.isEmpty())
        return true;
    const double quantidade = valor(QStringLiteral("Quantidade"));
    if (quantidade > 0 && sel.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("É necessário informar a série para itens que possuem controle de série."));
        return false;
    }
    if (quantidade < sel.size()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existem mais seriais reservados que a quantidade total do item."));
        return false;
    }
    if (!sel.isEmpty() && quantidade > sel.size()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O número de seriais selecionados está diferente da quantidade informada para o produto."));
        return false;
    }
    QSet<QString> disponiveis;
    for (const QString& serie : TContserDaoImpl(m_.Conexao())
                                    .SeriesLivresParaItem(ValoresLogin().FilialLogada, texto(QStringLiteral("CodProd")),
                                                          texto(QStringLiteral("CodPedido")), m_.Itens().IdItemAtual()))
        disponiveis.insert(serie);
    if (disponiveis.isEmpty() && !sel.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem mais seriais disponíveis para esse produto."));
        return false;
    }
    for (const TSerialSelecionado& s : sel) {
        if (!disponiveis.contains(s.serial.trimmed())) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O Serial ") + s.serial.trimmed()
                                        + QStringLiteral(" foi reservado para esse produto, mas não está mais disponível."));
            return false;
        }
    }
    return true;
}

bool TGravacaoItemDigEmNf::FReservasSerieCompletas()
{
    Contexto c(*this);
    if (operacaoDeEntrada(c) || !controleSerie(c))
        return true;
    const TCdoperc* op = c.Operacao();
    const bool movimentaEstoque = op && op->GetAtualest() == QLatin1String("S");
    // Each serial-controlled item with the count of the serials reserved for it.
    const auto itens = TConsultasItemDigEmNf(m_.Conexao())
                           .ReservasDeSerieDosItens(ValoresLogin().FilialLogada, gravacaoItem::TipoPedido,
                                                    texto(QStringLiteral("CodPedido")));
    for (const auto& item : itens) {
        const int inteiro = static_cast<int>(std::floor(item.Quantidade));
        const int reservados = item.Reservados;
        if ((movimentaEstoque || reservados > 0) && reservados < inteiro) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Falta(m) ") + QString::number(inteiro - reservados)
                                        + QStringLiteral(" reserva(s) de série(s), para o produto ")
                                        + item.CodProd + QStringLiteral(" - ") + item.Descricao
                                        + QStringLiteral("."));
            return false;
        }
    }
    return true;
}

void TGravacaoItemDigEmNf::PGravaSeriaisItem(const QString& CodEmpresa, const QString& TipoPedido,
                                             digEmNf::IdItem IdItemImportado, digEmNf::IdItem IdItem,
                                             const digEmNf::CodProd& CodProd, const digEmNf::CodPedido& CodPedido)
{
    Contexto c(*this);
    if (operacaoDeEntrada(c))
        PGravaSeriaisEntrada(CodEmpresa, CodPedido, IdItem, digEmNf::CodCliente(texto(QStringLiteral("CodCliente"))),
                             CodProd);
    else
        PGravaReservaSeriais(CodEmpresa, TipoPedido, IdItemImportado, IdItem, CodProd, CodPedido);
}

void TGravacaoItemDigEmNf::vinculaUsoSerial(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                                            const QString& CodCliente, const QString& CodProd,
                                            const QString& NumSerie, int IdItem)
{
    m_.RegrasItem().Seriais().PGravaUsoSerial(CodEmpresa, Documento, Tipo, CodCliente, CodProd, NumSerie, IdItem);
}

void TGravacaoItemDigEmNf::PGravaReservaSeriais(const QString& CodEmpresa, const QString& TipoPedido,
                                                digEmNf::IdItem IdItemImportado, digEmNf::IdItem IdItem,
                                                const digEmNf::CodProd& CodProd, const digEmNf::CodPedido& CodPedido)
{
    Contexto c(*this);
    if (!controleSerie(c))
        return;
    PLimpaReservaSeriais(CodEmpresa, TipoPedido, IdItem, CodProd, CodPedido);
    if (!m_.SeriaisSel())
        return;
    for (const TSerialSelecionado& s : *m_.SeriaisSel()) {
        if (IdItemImportado.valor() > 0 && s.IdItemImportado != IdItemImportado.valor())
            continue;
        TContserDaoImpl(m_.Conexao())
            .ReservaSerieDoItem(CodEmpresa, CodProd.texto(), s.serial, TipoPedido, CodPedido.texto(), IdItem.valor());
        if (s.idItem == IdItem.valor())
            vinculaUsoSerial(CodEmpresa, CodPedido.texto(), TipoPedido, texto(QStringLiteral("CodCliente")),
                             CodProd.texto(), s.serial, IdItem.valor());
    }
}

void TGravacaoItemDigEmNf::PGravaSeriaisEntrada(const QString& CodEmpresa, const digEmNf::CodPedido& Documento,
                                                digEmNf::IdItem IdItem, const digEmNf::CodCliente& CodCliente,
                                                const digEmNf::CodProd& CodProd)
{
    Contexto c(*this);
    if (!controleSerie(c))
        return;
    PExcluiSeriaisEntrada(CodEmpresa, Documento, IdItem, CodProd);
    if (!m_.SeriaisSel())
        return;
    const QDate movimento = conversaoTexto::lerData(ValoresLogin().DataMovimento).value_or(QDate());
    for (const TSerialSelecionado& s : *m_.SeriaisSel()) {
        TSQLQuery ultimo(m_.Conexao());
        const int ultimoMov = FUltimoMovSerie(ultimo, s.serial, CodProd.texto(), false);
        TContserDaoImpl::TSerieEntrada serie;
        serie.NumSerie = s.serial;
        serie.CodProd = CodProd.texto();
        serie.CodEmpresa = CodEmpresa;
        serie.Documento = Documento.texto();
        serie.CodigoAgente = CodCliente.texto();
        serie.Movimento = movimento.startOfDay();
        const auto garantia = conversaoTexto::lerData(s.garantia.trimmed());
        if (!s.garantia.trimmed().isEmpty() && garantia)
            serie.Garantia = garantia->startOfDay();
        serie.Valor = valor(QStringLiteral("PrecoNf"));
        serie.UltimoMov = ultimoMov + 1;
        serie.IdItem = IdItem.valor();
        TContserDaoImpl(m_.Conexao()).InsereSerieEntrada(serie);
        vinculaUsoSerial(CodEmpresa, Documento.texto(), QStringLiteral("55"), CodCliente.texto(), CodProd.texto(),
                         s.serial, IdItem.valor());
    }
}

void TGravacaoItemDigEmNf::PLimpaReservaSeriais(const QString& CodEmpresa, const QString& TipoPedido,
                                                digEmNf::IdItem IdItem, const digEmNf::CodProd& CodProd,
                                                const digEmNf::CodPedido& CodPedido)
{
    Contexto c(*this);
    if (!controleSerie(c))
        return;
    TContserDaoImpl(m_.Conexao())
        .LiberaReservasDoItem(CodEmpresa, CodProd.texto(), TipoPedido, CodPedido.texto(), IdItem.valor());
    TMvusoserialDao(m_.Conexao())
        .ExcluiUsosDoItem(CodEmpresa, CodPedido.texto(), TipoPedido, texto(QStringLiteral("CodCliente")),
                          CodProd.texto(), IdItem.valor());
}

void TGravacaoItemDigEmNf::PExcluiSeriaisEntrada(const QString& CodEmpresa, const digEmNf::CodPedido& Documento,
                                                 digEmNf::IdItem IdItem, const digEmNf::CodProd& CodProd)
{
    TContserDaoImpl(m_.Conexao())
        .ExcluiSeriesEntradaDoItem(CodEmpresa, CodProd.texto(), Documento.texto(), IdItem.valor());
}

void TGravacaoItemDigEmNf::PExcluiSeriaisDocumento(const digEmNf::CodProd& CodProd, const QString& TipoPedido,
                                                   digEmNf::IdItem IdItem)
{
    Contexto c(*this);
    if (!controleSerie(c))
        return;
    TContserDaoImpl(m_.Conexao())
        .ExcluiSeriesAtuaisDoItem(ValoresLogin().FilialLogada, CodProd.texto(), texto(QStringLiteral("CodPedido")),
                                  TipoPedido, IdItem.valor());
}

int TGravacaoItemDigEmNf::FQuantNumSerie(const digEmNf::CodProd& CodProd)
{
    Contexto c(*this);
    const bool entrada = operacaoDeEntrada(c);
    return TConsultasItemDigEmNf(m_.Conexao())
        .QuantidadeSeriesDoItem(ValoresLogin().FilialLogada, texto(QStringLiteral("CodPedido")), CodProd.texto(),
                                m_.Itens().IdItemAtual(), entrada ? QStringLiteral("06") : QStringLiteral("51"),
                                entrada ? std::optional<QString>(texto(QStringLiteral("CodCliente"))) : std::nullopt);
}
