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
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"

#include <QSet>
#include <cmath>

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
        || op->GetAtualest() != QLatin1String("S") || !operacaoDeEntrada(c) || !m_.SeriaisSel)
        return true;
    if (valor(QStringLiteral("Quantidade")) == m_.SeriaisSel->size())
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
    if (!m_.ChaveCupomImportacao.trimmed().isEmpty() || !m_.SeriaisSel)
        return true;
    const QList<TSerialSelecionado>& sel = *m_.SeriaisSel;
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
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral(
        "SELECT TRIM(NUMSERIE) AS NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P "
        "AND MOTIVOBLOQUEIO IS NULL AND TIPOMOV < '50' AND MOVATUAL = 'S' "
        "AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = '' OR TIPODOCRESERVA = '51') "
        "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '' OR DOCTORESERVA = :D) "
        "AND (ID_ITEM_RESERVA IS NULL OR ID_ITEM_RESERVA = 0 OR ID_ITEM_RESERVA = :I) "
        "ORDER BY DT_MOVIMENTO, 1");
    q.ParamByName(QStringLiteral("E")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("P")).SetAsString(texto(QStringLiteral("CodProd")));
    q.ParamByName(QStringLiteral("D")).SetAsString(texto(QStringLiteral("CodPedido")));
    q.ParamByName(QStringLiteral("I")).SetAsInteger(m_.IdItemAtual);
    q.Open();
    QSet<QString> disponiveis;
    for (; !q.Eof(); q.Next())
        disponiveis.insert(q.FieldByName(QStringLiteral("NUMSERIE")).AsString());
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
    TSQLQuery q(m_.Conexao());
    // Each serial-controlled item with the count of the serials reserved for it.
    q.SQL() << QStringLiteral(
        "SELECT I.CODPROD, I.ID_ITEM, I.QUANTIDADE, P.DESCRICAO, (SELECT COUNT(*) FROM CONTSER S WHERE "
        "S.CODEMPRESA = I.CODEMPRESA AND S.CODPROD = I.CODPROD AND S.DOCTORESERVA = I.CODPEDIDO AND "
        "S.TIPODOCRESERVA = I.TIPOPEDIDO AND S.ID_ITEM_RESERVA = I.ID_ITEM) AS RESERVADOS "
        "FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND "
        "I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = 'N' AND "
        "P.CONTROLESERIE = 'S' AND NOT (I.CODPROD STARTING WITH 'P' OR I.CODPROD STARTING WITH 'S') "
        "ORDER BY I.ID_ITEM");
    q.ParamByName(QStringLiteral("E")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("T")).SetAsString(gravacaoItem::TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(texto(QStringLiteral("CodPedido")));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int inteiro = static_cast<int>(std::floor(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()));
        const int reservados = q.FieldByName(QStringLiteral("RESERVADOS")).AsInteger();
        if ((movimentaEstoque || reservados > 0) && reservados < inteiro) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Falta(m) ") + QString::number(inteiro - reservados)
                                        + QStringLiteral(" reserva(s) de série(s), para o produto ")
                                        + q.FieldByName(QStringLiteral("CODPROD")).AsString() + QStringLiteral(" - ")
                                        + q.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("."));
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
    if (!m_.SeriaisSel)
        return;
    for (const TSerialSelecionado& s : *m_.SeriaisSel) {
        if (IdItemImportado.valor() > 0 && s.IdItemImportado != IdItemImportado.valor())
            continue;
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("UPDATE CONTSER SET DOCTORESERVA = :D, TIPODOCRESERVA = :T, ID_ITEM_RESERVA = :I "
                                  "WHERE CODEMPRESA = :E AND CODPROD = :P AND NUMSERIE = :S AND TIPOMOV < '50' "
                                  "AND MOVATUAL = 'S'");
        q.ParamByName(QStringLiteral("D")).SetAsString(CodPedido.texto());
        q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
        q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
        q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
        q.ParamByName(QStringLiteral("S")).SetAsString(s.serial);
        q.ExecSQL();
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
    if (!m_.SeriaisSel)
        return;
    const QDate movimento = conversaoTexto::lerData(ValoresLogin().DataMovimento).value_or(QDate());
    for (const TSerialSelecionado& s : *m_.SeriaisSel) {
        TSQLQuery ultimo(m_.Conexao());
        const int ultimoMov = FUltimoMovSerie(ultimo, s.serial, CodProd.texto(), false);
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral(
            "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, DT_MOVIMENTO, "
            "DATAGARANTIA, VALOR, ULTIMOMOV, ID_ITEM) VALUES (:S, :P, :E, '06', :D, :C, :DT, :G, :V, :U, :I)");
        q.ParamByName(QStringLiteral("S")).SetAsString(s.serial);
        q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
        q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("D")).SetAsString(Documento.texto());
        q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente.texto());
        q.ParamByName(QStringLiteral("DT")).SetAsDateTime(movimento.startOfDay());
        const auto garantia = conversaoTexto::lerData(s.garantia.trimmed());
        if (s.garantia.trimmed().isEmpty() || !garantia)
            q.ParamByName(QStringLiteral("G")).Value = QVariant();
        else
            q.ParamByName(QStringLiteral("G")).SetAsDateTime(garantia->startOfDay());
        q.ParamByName(QStringLiteral("V")).SetAsFloat(valor(QStringLiteral("PrecoNf")));
        q.ParamByName(QStringLiteral("U")).SetAsInteger(ultimoMov + 1);
        q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
        q.ExecSQL();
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
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("UPDATE CONTSER SET DOCTORESERVA = NULL, TIPODOCRESERVA = NULL, ID_ITEM_RESERVA = 0 "
                              "WHERE DOCTORESERVA = :D AND TIPODOCRESERVA = :T AND ID_ITEM_RESERVA = :I "
                              "AND CODEMPRESA = :E AND CODPROD = :P");
    q.ParamByName(QStringLiteral("D")).SetAsString(CodPedido.texto());
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    q.ExecSQL();
    TSQLQuery uso(m_.Conexao());
    uso.SQL() << QStringLiteral("DELETE FROM MVUSOSERIAL WHERE CODEMPRESA = :E AND CODDOCTO = :D AND TIPODOCTO = :T "
                                "AND CODCLIENTE = :C AND CODPROD = :P AND ID_ITEM = :I");
    uso.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    uso.ParamByName(QStringLiteral("D")).SetAsString(CodPedido.texto());
    uso.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    uso.ParamByName(QStringLiteral("C")).SetAsString(texto(QStringLiteral("CodCliente")));
    uso.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    uso.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
    uso.ExecSQL();
}

void TGravacaoItemDigEmNf::PExcluiSeriaisEntrada(const QString& CodEmpresa, const digEmNf::CodPedido& Documento,
                                                 digEmNf::IdItem IdItem, const digEmNf::CodProd& CodProd)
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("DELETE FROM CONTSER WHERE CODPROD = :P AND CODEMPRESA = :E AND DOCUMENTO = :D "
                              "AND TIPOMOV = '06' AND ID_ITEM = :I");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento.texto());
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
    q.ExecSQL();
}

void TGravacaoItemDigEmNf::PExcluiSeriaisDocumento(const digEmNf::CodProd& CodProd, const QString& TipoPedido,
                                                   digEmNf::IdItem IdItem)
{
    Contexto c(*this);
    if (!controleSerie(c))
        return;
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND DOCUMENTO = :D "
                              "AND TIPOMOV = :T AND ID_ITEM = :I AND MOVATUAL = 'S'");
    q.ParamByName(QStringLiteral("E")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    q.ParamByName(QStringLiteral("D")).SetAsString(texto(QStringLiteral("CodPedido")));
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem.valor());
    q.ExecSQL();
}

int TGravacaoItemDigEmNf::FQuantNumSerie(const digEmNf::CodProd& CodProd)
{
    Contexto c(*this);
    const bool entrada = operacaoDeEntrada(c);
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.DOCUMENTO = :D "
                              "AND S.CODPROD = :P AND S.ID_ITEM = :I AND S.TIPOMOV = :T")
            << (entrada ? QStringLiteral("AND S.CODIGOAGENTE = (SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C)")
                        : QString());
    q.ParamByName(QStringLiteral("E")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("D")).SetAsString(texto(QStringLiteral("CodPedido")));
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    q.ParamByName(QStringLiteral("I")).SetAsInteger(m_.IdItemAtual);
    q.ParamByName(QStringLiteral("T")).SetAsString(entrada ? QStringLiteral("06") : QStringLiteral("51"));
    if (entrada)
        q.ParamByName(QStringLiteral("C")).SetAsString(texto(QStringLiteral("CodCliente")));
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}
