/*
 * Reads and adds links between a CST and a CFOP, and offers the same two operations to shared
 * routines through IVinculosCSTCFOP. The adapter keeps no state: it builds a DAO on the caller's
 * connection for each call. RegistrarVinculosCSTCFOP has to run before those routines can reach
 * it.
 */
#include "refdata/cst_cfop_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/vinculos_cst_cfop.h"

TCst_cfopDao::TCst_cfopDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CST_CFOP"), {QStringLiteral("CODTRIBUT"), QStringLiteral("CFOP")})
{
}

std::unique_ptr<TCst_cfop> TCst_cfopDao::Busca(const QString& CST, const QString& CFOP)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTRIBUT = :CODTRIBUT And CFOP = :CFOP"),
                                 {{QStringLiteral("CODTRIBUT"), CST}, {QStringLiteral("CFOP"), CFOP}}));
}

bool TCst_cfopDao::Insere(const TCst_cfop& Linha)
{
    try {
        // InserirModelo takes a pointer to a modifiable row, so it works on a copy and the
        // caller's stays const.
        TCst_cfop linha = Linha;
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        // Callers get a plain Exception, whatever type was raised.
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

namespace {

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

void RegistrarVinculosCSTCFOP()
{
    // Static because the registry is given its address, which must outlive this function.
    static TVinculosCSTCFOP vinculos;
    vinculosCSTCFOP::registrar(&vinculos);
}
