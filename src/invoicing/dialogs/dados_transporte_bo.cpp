#include "invoicing/dialogs/dados_transporte_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "refdata/valida_placa_veiculo.h"

#include <QRegularExpression>

namespace {

QString primeiroTextoTransporte(TSQLConnection* Conexao, const QString& Sql, const QString& Parametro,
                                const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Parametro).SetAsString(Valor);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

}  // namespace

QString TDadosTransporteBO::RntrcSemMascara(QString Rntrc)
{
    return Rntrc.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed();
}

QString TDadosTransporteBO::EstadoVeiculo(const QString& Placa)
{
    return primeiroTextoTransporte(conexao_,
                                   QStringLiteral("SELECT C.ESTADO FROM VEICULOS V INNER JOIN CIDADES C ON C.CODCIDADE = "
                                                  "V.CODCIDADE WHERE V.PLACA = :PLACA"),
                                   QStringLiteral("PLACA"), Placa);
}

QString TDadosTransporteBO::RntrcVeiculo(const QString& Placa)
{
    const QString rntrc = primeiroTextoTransporte(
        conexao_, QStringLiteral("SELECT RNTC FROM VEICULOS WHERE PLACA = :PLACA"), QStringLiteral("PLACA"), Placa);
    return TDadosTransporteBO::RntrcSemMascara(rntrc).isEmpty() ? QString() : rntrc;
}

QList<TTransportadoraDados> TDadosTransporteBO::Transportadoras()
{
    QList<TTransportadoraDados> lista;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODTRANSPT, NOME, PLACA, INSCEST, TRANSPORTEPROPRIO FROM TRANSPT ORDER BY NOME");
    q.Open();
    for (; !q.Eof(); q.Next())
        lista << TTransportadoraDados{q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(),
                                      q.Fields(2).AsString().trimmed(), q.Fields(3).AsString().trimmed(),
                                      q.Fields(4).AsString().trimmed()};
    return lista;
}

QString TDadosTransporteBO::EstadoTransportadora(const QString& CodTransp)
{
    return primeiroTextoTransporte(conexao_, QStringLiteral("SELECT ESTADO FROM TRANSPT WHERE CODTRANSPT = :COD"),
                                   QStringLiteral("COD"), CodTransp);
}

bool TDadosTransporteBO::VerificaPlaca(const QString& Placa, const QString& CodTransp)
{
    const QString placa = Placa.trimmed();
    if (!placa.isEmpty() && placa.size() != 7) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Placa inválida!"));
        return false;
    }
    if (placa.isEmpty()) {
        if (!CodTransp.trimmed().isEmpty()
            && primeiroTextoTransporte(conexao_,
                                       QStringLiteral("SELECT TRANSPORTEPROPRIO FROM TRANSPT WHERE CODTRANSPT = :COD"),
                                       QStringLiteral("COD"), CodTransp.trimmed())
                   == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio!"));
            return false;
        }
        return true;
    }
    return TValidaPlacaVeiculo().FValidaPlaca(placa);
}

bool TDadosTransporteBO::VerificaEstadoVeiculo(const QString& Estado, const QString& Placa)
{
    if (Placa.trimmed().isEmpty())
        return true;
    if (Estado.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Ao informar a placa é necessário informar também o estado do veículo."));
        return false;
    }
    static const QStringList estados =
        QStringLiteral("AC|AL|AP|AM|BA|CE|DF|ES|GO|MA|MT|MS|MG|PA|PB|PR|PE|PI|RJ|RN|RS|RO|RR|SC|SP|SE|TO")
            .split(QLatin1Char('|'));
    if (!estados.contains(Estado.trimmed().toUpper())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Estado informado para o veículo inválido."));
        return false;
    }
    return true;
}

bool TDadosTransporteBO::VerificaRntrc(const QString& Rntrc, const QString& Placa)
{
    if (TDadosTransporteBO::RntrcSemMascara(Rntrc).isEmpty())
        return true;
    static const QRegularExpression formato(QStringLiteral("\\d{2}\\-\\d{2}-\\d{2}\\/\\d{8}"));
    if (!formato.match(Rntrc).hasMatch()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código RNTRC informado é inválido."));
        return false;
    }
    if (Placa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("RNTRC foi informado, obrigatória a informação da placa e da UF do veículo."));
        return false;
    }
    return true;
}
