/*
 * Reads and writes the links between CST and CFOP, and offers them to shared routines through
 * IVinculosCSTCFOP. There are two kinds of lookup: Busca and ExisteLigacao look at CST_CFOP alone,
 * while CfopsCadastrados, and RetornaCfop through it, count only links whose CFOP is also in the
 * CFOP table. RegistrarVinculosCSTCFOP must run before anyone asks the registry for the links.
 */
#include "refdata/fiscal/cst_cfop_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/vinculos_cst_cfop.h"

TCst_cfopDao::TCst_cfopDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CST_CFOP"), {QStringLiteral("CODTRIBUT"), QStringLiteral("CFOP")})
{
}

std::unique_ptr<TColCst_cfop> TCst_cfopDao::Lista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColCst_cfop>(true);
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCst_cfop> TCst_cfopDao::Busca(const QString& CST, const QString& CFOP)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTRIBUT = :CODTRIBUT And CFOP = :CFOP"),
                                 {{QStringLiteral("CODTRIBUT"), CST}, {QStringLiteral("CFOP"), CFOP}}));
}

bool TCst_cfopDao::Insere(const TCst_cfop& Linha)
{
    try {
        TCst_cfop linha = Linha;
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        // The new exception keeps only the message of the one caught, not its type.
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

QStringList TCst_cfopDao::CfopsCadastrados(const QString& CST)
{
    QStringList vinculados;
    // The inner join is what drops links to a CFOP missing from the CFOP table. The WHERE is
    // already written in the SQL, so the condition only supplies the parameter's value.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CST_CFOP.CFOP, CFOP.DESCRICAO FROM CST_CFOP\n"
                                           "INNER JOIN CFOP ON CFOP.CFOP = CST_CFOP.CFOP\n"
                                           "WHERE CST_CFOP.CODTRIBUT = :PCODTRIBUT"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODTRIBUT"), CST}}));
    q.Open();
    for (; !q.Eof(); q.Next())
        vinculados << q.FieldByName(QStringLiteral("CFOP")).AsString();
    q.Close();
    return vinculados;
}

void TCst_cfopDao::RetornaCfop(const QString& CST, const QString& ParCfop, QString& CFOP)
{
    // CFOP is emptied before ParCfop is read, so a caller must not pass the same variable for
    // both.
    CFOP.clear();
    const QStringList vinculados = CfopsCadastrados(CST);
    // Positions 0 to 3 and 5 to 8, stepping over the separator: "5202/6202" gives "5202", then
    // "6202". A lone "5202" makes the second candidate empty, and it is skipped.
    for (const QString& candidato : {ParCfop.mid(0, 4), ParCfop.mid(5, 4)}) {
        if (!candidato.isEmpty() && vinculados.contains(candidato)) {
            CFOP = candidato;
            return;
        }
    }
}

namespace {

// Holds no state: each call builds a DAO on the connection it is given, so one instance serves
// every caller.
class TVinculosCSTCFOP : public IVinculosCSTCFOP {
public:
    bool Existe(TSQLConnection* Conexao, const QString& CST, const QString& CFOP) override
    {
        return TCst_cfopDao(Conexao).Busca(CST, CFOP) != nullptr;
    }
    bool Insere(TSQLConnection* Conexao, const QString& CST, const QString& CFOP) override
    {
        TCst_cfop linha;
        linha.SetCodtribut(CST);
        linha.SetCfop(CFOP);
        return TCst_cfopDao(Conexao).Insere(linha);
    }
};

}  // namespace

bool TCst_cfopDao::ExisteLigacao(const QString& CST, const QString& CFOP)
{
    TSQLQuery q(Conexao());
    // One row is enough to answer, so the read stops at the first.
    q.SQL() << QStringLiteral("SELECT FIRST 1 CFOP FROM CST_CFOP WHERE CODTRIBUT = :CODIGO AND CFOP = :CFOP");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(CST);
    q.ParamByName(QStringLiteral("CFOP")).SetAsString(CFOP);
    q.Open();
    return !q.IsEmpty();
}

void RegistrarVinculosCSTCFOP()
{
    // Static, as the registry keeps being used after this function has returned.
    static TVinculosCSTCFOP vinculos;
    Registro<IVinculosCSTCFOP>::registrar(&vinculos);
}
