/*
 * Reads and writes the program version recorded for a workstation, found by machine, disk serial
 * and system. Both readers go through one lookup, and both writers fill a model row and bind it to
 * their statement. Blank identifiers are turned away before the database is asked, and standard
 * exceptions are swallowed, so callers see an empty answer, false or nothing at all instead of an
 * error.
 */
#include "core/sessao/versao_sistema_dao.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/sessao/versao_sistema_model.h"

namespace {

bool versaoEmBranco(const QString& Texto)
{
    return Texto.trimmed().isEmpty();
}

// The workstation's row by its three identifying columns.
const QString kLinhaDaEstacao =
    QStringLiteral("MAQUINA = :MAQUINA AND SERIEHD = :SERIEHD AND SISTEMA = :SISTEMA");

// Takes the serial before the machine, as the writers do, while the readers take the machine
// first. All are texts, so a swapped pair would compile unnoticed.
TVersaoSistemaModel linhaVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                const QString& Versao, const QDateTime& Data)
{
    TVersaoSistemaModel linha;
    linha.SerieHD = SerieHD;
    linha.Maquina = Maquina;
    linha.Sistema = Sistema;
    linha.Versao = Versao;
    linha.Data = Data;
    return linha;
}

// Runs a write of the register's own (the row's identifier is the
// database's, never written) with the row's columns bound.
void escreverVersao(TSQLConnection* Conexao, const QString& Texto, const TVersaoSistemaModel& Linha)
{
    TSQLQuery q(Conexao);
    q.SQL() << Texto;
    // One row serves both statements: the insert uses its five values as columns, while the update
    // takes VERSAO and DATA for SET and the other three for WHERE.
    db::TVinculadorModelo(db::TMapeamento::De(TVersaoSistemaModel::staticMetaObject), q.Params()).Vincular(&Linha);
    q.ExecSQL();
}

}  // namespace

TVersaoSistemaDao::TVersaoSistemaDao()
{
    NomeTabela = QStringLiteral("VERSAO_SISTEMA");
    ClasseModelo = &TVersaoSistemaModel::staticMetaObject;
    // Catching here lets the object be built even when the connection cannot be had.
    try {
        Conexao = TConexao::getInstancia()->GetConexao();
    } catch (const std::exception&) {
        // Without the database every operation answers "nothing".
    }
}

// Gives a null pointer when no row matches, which both readers test before using it. Exceptions
// pass through to them.
std::unique_ptr<TVersaoSistemaModel> TVersaoSistemaDao::linhaDaEstacao(const QString& Maquina, const QString& SerieHD,
                                                                       const QString& Sistema)
{
    return Retornar<TVersaoSistemaModel>(TCondicaoSQL(kLinhaDaEstacao, {{QStringLiteral("MAQUINA"), Maquina},
                                                                        {QStringLiteral("SERIEHD"), SerieHD},
                                                                        {QStringLiteral("SISTEMA"), Sistema}}));
}

QDateTime TVersaoSistemaDao::RetornarData(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    // Sistema is not checked: a blank one simply takes part in the search.
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return datas::dataZero();
    try {
        const auto linha = linhaDaEstacao(Maquina, SerieHD, Sistema);
        // The zero date stands for "no row" as well as for a failed read. The writers below refuse
        // that date, so they never store one that would look like a missing row.
        return linha ? linha->Data : datas::dataZero();
    } catch (const std::exception&) {
        return datas::dataZero();
    }
}

QString TVersaoSistemaDao::RetornarVersao(const QString& Maquina, const QString& SerieHD, const QString& Sistema)
{
    // An empty text answers blank identifiers, a missing row and a failed read alike; the caller
    // cannot tell them apart.
    if (versaoEmBranco(Maquina) || versaoEmBranco(SerieHD))
        return {};
    try {
        const auto linha = linhaDaEstacao(Maquina, SerieHD, Sistema);
        return linha ? linha->Versao : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool TVersaoSistemaDao::InserirVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                      const QString& Versao, const QDateTime& Data)
{
    // Version and date are required besides the identifiers, but a blank Sistema is accepted.
    if (versaoEmBranco(SerieHD) || versaoEmBranco(Maquina) || versaoEmBranco(Versao) || datas::ehDataZero(Data))
        return false;
    try {
        escreverVersao(Conexao,
                       QStringLiteral("INSERT INTO VERSAO_SISTEMA (SERIEHD, MAQUINA, SISTEMA, VERSAO, DATA) "
                                      "VALUES (:SERIEHD, :MAQUINA, :SISTEMA, :VERSAO, :DATA)"),
                       linhaVersao(SerieHD, Maquina, Sistema, Versao, Data));
        // Reached only when the statement ran without an exception; a refused value and a database
        // failure both give false.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Changes an existing row only. When no row matches, the update touches nothing and raises
// nothing, and the caller gets no sign of it, so a new workstation needs InserirVersao.
void TVersaoSistemaDao::AtualizarVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                                        const QString& Versao, const QDateTime& Data)
{
    if (versaoEmBranco(Maquina) || versaoEmBranco(Versao) || versaoEmBranco(SerieHD) || datas::ehDataZero(Data))
        return;
    try {
        // The row is a temporary that lives until the call ends, long enough for the binding and
        // the execution inside it.
        escreverVersao(Conexao,
                       QStringLiteral("UPDATE VERSAO_SISTEMA SET VERSAO = :VERSAO, DATA = :DATA WHERE ") + kLinhaDaEstacao,
                       linhaVersao(SerieHD, Maquina, Sistema, Versao, Data));
    } catch (const std::exception&) {
    }
}
