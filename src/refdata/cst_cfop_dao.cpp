#include "refdata/cst_cfop_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/vinculos_cst_cfop.h"

std::unique_ptr<TCst_cfop> TCst_cfopDao::Busca(const QString& CST, const QString& CFOP)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODTRIBUT, CFOP FROM CST_CFOP WHERE CODTRIBUT = :CODTRIBUT And CFOP = :CFOP");
    q.ParamByName(QStringLiteral("CODTRIBUT")).SetAsString(CST);
    q.ParamByName(QStringLiteral("CFOP")).SetAsString(CFOP);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto linha = std::make_unique<TCst_cfop>();
    linha->SetCodtribut(q.FieldByName(QStringLiteral("CODTRIBUT")).AsString());
    linha->SetCfop(q.FieldByName(QStringLiteral("CFOP")).AsString());
    return linha;
}

bool TCst_cfopDao::Insere(const TCst_cfop& Linha)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES (:Codtribut, :Cfop)");
        q.ParamByName(QStringLiteral("Codtribut")).SetAsString(Linha.GetCodtribut());
        q.ParamByName(QStringLiteral("Cfop")).SetAsString(Linha.GetCfop());
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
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
    static TVinculosCSTCFOP vinculos;
    vinculosCSTCFOP::registrar(&vinculos);
}
