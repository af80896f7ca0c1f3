#include "core/instalacao/versao_sistema_dao.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_query.h"
#include "core/instalacao/versao_sistema_model.h"

namespace {

bool versaoEmBranco(const QString& Texto)
{
    return Texto.trimmed().isEmpty();
}

// The one column of the workstation's row; null when there is none.
QVariant lerColunaVersao(const QString& Coluna, const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    TSQLQuery q(TConexao::getInstancia()->GetConexao());
    q.SQL() << QStringLiteral("SELECT VERSAO_SISTEMA.%1").arg(Coluna)
            << QStringLiteral("  FROM VERSAO_SISTEMA")
            << QStringLiteral(" WHERE MAQUINA = :MAQUINA AND SERIEHD = :SERIEHD AND SISTEMA = :SISTEMA");
    q.ParamByName(QStringLiteral("MAQUINA")).SetAsString(Maquina);
    q.ParamByName(QStringLiteral("SERIEHD")).SetAsString(SerieHD);
    q.ParamByName(QStringLiteral("SISTEMA")).SetAsString(Sistema);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// The workstation's row as both writes bind it.
void vincularLinhaVersao(TSQLQuery& q, const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                         const QString& Versao, const QDateTime& Data)
{
    q.ParamByName(QStringLiteral("PSERIEHD")).SetAsString(SerieHD);
    q.ParamByName(QStringLiteral("PMAQUINA")).SetAsString(Maquina);
    q.ParamByName(QStringLiteral("PSISTEMA")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PVERSAO")).SetAsString(Versao);
    q.ParamByName(QStringLiteral("PDATA")).SetAsDateTime(Data);
}

}  // namespace

TVersaoSistemaDao::TVersaoSistemaDao()
{
    NomeTabela = QStringLiteral("VERSAO_SISTEMA");
    ClasseModelo = &TVersaoSistemaModel::staticMetaObject;
    try {
        Conexao = TConexao::getInstancia()->GetConexao();
    } catch (const std::exception&) {
        // The statements below find the connection themselves and answer
        // "nothing" while the database cannot be reached.
    }
}

QDateTime TVersaoSistemaDao::RetornarData(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return datas::dataZero();
    try {
        const QVariant v = lerColunaVersao(QStringLiteral("DATA"), Maquina, SerieHD, Sistema);
        return v.isNull() ? datas::dataZero() : v.toDateTime();
    } catch (const std::exception&) {
        return datas::dataZero();
    }
}

QString TVersaoSistemaDao::RetornarVersao(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return {};
    try {
        return lerColunaVersao(QStringLiteral("VERSAO"), Maquina, SerieHD, Sistema).toString();
    } catch (const std::exception&) {
        return {};
    }
}

bool TVersaoSistemaDao::InserirVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                      const QString& Versao, const QDateTime& Data)
{
    if (versaoEmBranco(SerieHD) || versaoEmBranco(Maquina) || versaoEmBranco(Versao) || datas::ehDataZero(Data))
        return false;
    try {
        TSQLQuery q(TConexao::getInstancia()->GetConexao());
        q.SQL() << QStringLiteral("INSERT INTO VERSAO_SISTEMA                            ")
                << QStringLiteral("(SERIEHD,MAQUINA,SISTEMA,VERSAO,DATA)                 ")
                << QStringLiteral("VALUES (:pSERIEHD,:PMAQUINA,:pSISTEMA,:PVERSAO,:PDATA)");
        vincularLinhaVersao(q, SerieHD, Maquina, Sistema, Versao, Data);
        q.ExecSQL();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TVersaoSistemaDao::AtualizarVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                        const QString& Versao, const QDateTime& Data)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(Versao) || versaoEmBranco(SerieHD) || datas::ehDataZero(Data))
        return;
    try {
        TSQLQuery q(TConexao::getInstancia()->GetConexao());
        q.SQL() << QStringLiteral("UPDATE VERSAO_SISTEMA")
                << QStringLiteral("   SET VERSAO = :PVERSAO, DATA = :PDATA")
                << QStringLiteral(" WHERE MAQUINA = :PMAQUINA AND SERIEHD = :PSERIEHD AND SISTEMA = :PSISTEMA");
        vincularLinhaVersao(q, SerieHD, Maquina, Sistema, Versao, Data);
        q.ExecSQL();
    } catch (const std::exception&) {
    }
}
