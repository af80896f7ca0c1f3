#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"

#include <QDate>

namespace {

QString filial()
{
    return sessaoAtual::codigoFilial();
}

}  // namespace

void TServicosDocumentoDigEmNf::PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento,
                                                  const QString& CodProd, const QString& /*CodFornec*/,
                                                  const QString& DataEntrada, double Preco, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            const auto movimentos = TMvlotesDao(cn).RetornarLista(TCondicaoSQL(
                QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO"
                               " AND CODPROD = :PCODPROD AND ID_ITEM = :PIDITEM ORDER BY CODLOTE"),
                {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                 {QStringLiteral("PTIPOMOV"), m_.TipoMovSerieOperacao},
                 {QStringLiteral("PDOCUMENTO"), Documento},
                 {QStringLiteral("PCODPROD"), CodProd},
                 {QStringLiteral("PIDITEM"), IdItem}}));
            const QDate entrada = QDate::fromString(DataEntrada, QStringLiteral("dd/MM/yyyy"));
            for (int i = 0; i < movimentos->Count(); ++i) {
                const TMvlotes& mv = *movimentos->GetItem(i);
                // The entry lot is keyed by the movement's own supplier and
                // by its movement type and document run together.
                const QString documento = mv.GetTipomov() + mv.GetDocumento();
                TSQLQuery q(cn);
                if (FExisteLote(mv.GetCodempresa(), mv.GetCodfornec(), QStringLiteral("01"), documento,
                                mv.GetCodprod(), mv.GetCodlote())) {
                    q.SQL() << QStringLiteral(
                        "UPDATE LOTES SET QUANTIDADE = COALESCE(QUANTIDADE, 0) + :PQUANTIDADE"
                        " WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = '01' AND CODFORNEC = :PCODFORNEC"
                        " AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD AND CODLOTE = :PCODLOTE");
                } else {
                    q.SQL() << QStringLiteral(
                        "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE,"
                        " DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA, NUMDOCORIG)"
                        " VALUES (:PCODEMPRESA, '01', :PCODFORNEC, :PDOCUMENTO, :PCODPROD, :PCODLOTE,"
                        " :PDTFABRICACAO, :PDTVALIDADE, :PDTENTRADA, :PQUANTIDADE, :PPRECO, 0, :PDOCUMENTO)");
                    q.ParamByName(QStringLiteral("PDTFABRICACAO")).SetAsDateTime(mv.GetDt_fabricacao());
                    q.ParamByName(QStringLiteral("PDTVALIDADE")).SetAsDateTime(mv.GetDt_validade());
                    q.ParamByName(QStringLiteral("PDTENTRADA")).SetAsDateTime(QDateTime(entrada, QTime(0, 0)));
                    q.ParamByName(QStringLiteral("PPRECO")).SetAsFloat(Preco);
                }
                q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(mv.GetCodempresa());
                q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(mv.GetCodfornec());
                q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(documento);
                q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(mv.GetCodprod());
                q.ParamByName(QStringLiteral("PCODLOTE")).SetAsString(mv.GetCodlote());
                q.ParamByName(QStringLiteral("PQUANTIDADE")).SetAsFloat(mv.GetQuantidade());
                q.ExecSQL();
            }
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o lote do item :") + MensagemDe(e));
    }
}

bool TServicosDocumentoDigEmNf::FExisteLote(const QString& CodEmpresa, const QString& CodFornec,
                                            const QString& TipoMov, const QString& Documento, const QString& CodProd,
                                            const QString& CodLote)
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 CODLOTE FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV"
        " AND CODFORNEC = :PCODFORNEC AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD AND CODLOTE = :PCODLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(CodFornec);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODLOTE")).SetAsString(CodLote);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

void TServicosDocumentoDigEmNf::PDevolveSerieDAV(const QString& CodPedido, const QString& CodPedidoDAV,
                                                 const QString& CodProd, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            TContserDaoImpl series(cn);
            const auto reservadas = series.RetornarLista(TCondicaoSQL(
                QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND DOCTORESERVA = :PDOCTORESERVA"
                               " AND CODPROD = :PCODPROD AND ID_ITEM_RESERVA = :PIDITEM AND TIPODOCRESERVA = '51'"),
                {{QStringLiteral("PCODEMPRESA"), filial()},
                 {QStringLiteral("PDOCTORESERVA"), CodPedido},
                 {QStringLiteral("PCODPROD"), CodProd},
                 {QStringLiteral("PIDITEM"), IdItem}}));
            if (reservadas->Count() == 0)
                return;
            // The DAV's items are numbered in sequence and the imported
            // order keeps that number as its item id.
            const int itemDav =
                TPedidoiDaoImpl(cn).RetornaIdItemDAV(filial(), CodPedidoDAV, CodProd, QStringLiteral("0000"), IdItem);
            for (int i = 0; i < reservadas->Count(); ++i) {
                const TContser& serie = *reservadas->GetItem(i);
                series.ReservarSerie(QString(), QString(), serie, 0);
                series.ReservarSerie(QStringLiteral("55"), CodPedidoDAV, serie, itemDav);
            }
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao voltar o estoque da série do DAV.") + QLatin1Char('\n') +
                        MensagemDe(e) + QLatin1Char('\n') + pedidos::ClasseDe(e));
    }
}

void TServicosDocumentoDigEmNf::PLiberaOrcamento()
{
    if (!m_.PedidoC || m_.PedidoC->GetCodorc().trimmed().isEmpty())
        return;
    const QString empresa = m_.PedidoC->GetCodempresaorc();
    const QString orcamento = m_.PedidoC->GetCodorc();
    TSQLConnection* cn = m_.Conexao();
    cn->ExecutarEmTransacao([&] {
        TSQLQuery caixa(cn);
        caixa.SQL() << QStringLiteral(
            "SELECT COUNT(CODORC) AS QTDE FROM CAIXAORC WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC");
        caixa.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(empresa);
        caixa.ParamByName(QStringLiteral("PCODORC")).SetAsString(orcamento);
        caixa.Open();
        const bool recebido = caixa.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
        caixa.Close();
        if (recebido)
            return;
        TSQLQuery u(cn);
        u.SQL() << QStringLiteral(
            "UPDATE ORCCABE SET CODIGOFEED = '' WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC");
        u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(empresa);
        u.ParamByName(QStringLiteral("PCODORC")).SetAsString(orcamento);
        u.ExecSQL();
    });
}

void TServicosDocumentoDigEmNf::PFormataImpedidos(QString& Texto)
{
    if (!Texto.contains(QLatin1Char(','))) {
        Texto = QLatin1Char('"') + Texto.left(Texto.size() - 1) + QLatin1Char('"');
        return;
    }
    QStringList codigos;
    for (int i = 0; i + 6 <= Texto.size(); i += 7)
        codigos << QLatin1Char('"') + Texto.mid(i, 6) + QLatin1Char('"');
    if (codigos.size() <= 1) {
        Texto = codigos.value(0);
        return;
    }
    const QString ultimo = codigos.takeLast();
    Texto = codigos.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

bool TServicosDocumentoDigEmNf::FPedidoSemItens()
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 CODPROD FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '51'"
        " AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE AND COALESCE(CANCELADO, 'N') <> 'S'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(filial());
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(m_.Visao().Texto(QStringLiteral("CodPedido")));
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(m_.Visao().Texto(QStringLiteral("CodCliente")));
    q.Open();
    const bool vazio = q.Eof();
    q.Close();
    return vazio;
}
