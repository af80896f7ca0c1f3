#include "model/fiscal/complementos/complnfe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/falha_dao.h"

namespace {
const char* const kDaoComplnfe = "TComplnfeDao";
}

TComplnfeDao::TComplnfeDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNFE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

TCondicaoSQL TComplnfeDao::chave(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                         {QStringLiteral("PNUMNF"), NumNF},
                         {QStringLiteral("PSERIE"), Serie}});
}

std::unique_ptr<TComplnfe> TComplnfeDao::RetornarComplnfe(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    return Primeiro(chave(CodEmpresa, NumNF, Serie));
}

bool TComplnfeDao::ExisteComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    const TCondicaoSQL onde = chave(CodEmpresa, NumNF, Serie);
    TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM COMPLNFE WHERE ") + onde.Texto, onde);
    q.Open();
    const bool achou = !q.IsEmpty();
    q.Close();
    return achou;
}

bool TComplnfeDao::Inserir(const TComplnfe& Complnfe)
{
    try {
        InserirModelo(const_cast<TComplnfe*>(&Complnfe));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoComplnfe, e);
    }
    return true;
}

bool TComplnfeDao::Atualizar(const TComplnfe& Complnfe)
{
    // The row is addressed by the series in two characters; the key columns
    // are set to the very values they are matched by, so the key never moves.
    TComplnfe linha = Complnfe;
    linha.SetSerie(TFuncoes::PreencherZerosEsquerda(Complnfe.GetSerie(), 2));
    try {
        AtualizarModelo(&linha);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoComplnfe, e);
    }
    return true;
}

QString TComplnfeDao::RetornarStatus(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT STATUS FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                            chave(CodEmpresa, NumNF, Serie));
    q.Open();
    const QString status = q.Eof() ? QString() : q.FieldByName(QStringLiteral("STATUS")).AsString();
    q.Close();
    return status;
}

bool TComplnfeDao::NotaSubstituidaSVC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    std::unique_ptr<TComplnfe> c = RetornarComplnfe(CodEmpresa, NumNF, Serie);
    return c && c->Getnfsubstituidasvc() == 1;
}
