// Suppliers found by code or CNPJ/CPF, and professionals read with their
// branch, seller and the seller's branch.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"
#include "model/pedidos/parceiros/vendedores/profissional_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_fornecedor_profissional_test {

namespace {

// Supplier searches go through the TFornecedorBO singleton, which takes one text and decides by
// its length whether it is a code or a CNPJ/CPF. Professionals are read by TProfissionalDao on the
// fixture's own connection, and come back with their branch, their seller and the seller's branch
// already attached. The rows are chosen so that some of those links are missing, which shows where
// a caller gets an empty object and where a null one.
class FornecedorProfissional : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // The supplier object is a singleton, so it is dropped before the next test brings its own
    // data.
    void TearDown() override { TFornecedorBO::destruirInstancia(); }
    std::unique_ptr<TSQLConnection> cn;
};

// The code also goes into the name, so 00001 is stored as PROF 00001. The seller's code is written
// just as given, which lets a test store it unpadded or empty.
void profissional(const BancoDeTeste& Banco, const char* Codprof, const char* Codempresa, const char* Codvendedor)
{
    Banco.executar(QStringLiteral("INSERT INTO PROFISSIONAL (CODPROF, CODEMPRESA, NOME, PESSOA_FJ, CGCCPF, CODVENDEDOR, "
                                  "COMISSAO, DT_NASCIMENTO) VALUES ('%1', '%2', 'PROF %1', 'F', '1', '%3', 2.5, '1980-05-04')")
                       .arg(QLatin1String(Codprof), QLatin1String(Codempresa), QLatin1String(Codvendedor)));
}

}  // namespace

TEST_F(FornecedorProfissional, FornecedorPorCodigoOuCnpj)
{
    // The CNPJ/CPF has seven characters, one more than the six of a code, to test the length at
    // which the search changes from one to the other.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, COMISSAO, REGIMETRIBUTARIO) "
                   "VALUES ('123456', 'ACME', '1234567', 3, 1)");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000002', 'BETA', '12345678000199')");

    TFornecedorBO* bo = TFornecedorBO::getInstancia();
    const auto porCodigo = bo->RetornaFornecedor(QStringLiteral("123456"));
    ASSERT_TRUE(porCodigo);
    EXPECT_EQ(porCodigo->GetNome(), QStringLiteral("ACME"));
    EXPECT_DOUBLE_EQ(porCodigo->GetComissao(), 3);
    EXPECT_EQ(porCodigo->GetRegimeTributario(), 1);
    EXPECT_EQ(bo->RetornaNomeFornecedor(QStringLiteral("12345678000199")), QStringLiteral("BETA"));
    EXPECT_EQ(bo->RetornaNomeFornecedor(QStringLiteral("1234567")), QStringLiteral("ACME"));  // seven: a CNPJ/CPF
    // An unknown supplier gives an empty name, not an exception.
    EXPECT_EQ(bo->RetornaNomeFornecedor(QStringLiteral("999999")), QString());
    EXPECT_EQ(bo->RetornaNomeFornecedor(QStringLiteral("x' OR '1'='1")), QString());  // a value, never SQL

    // A supplier built without a row starts with 99 in this field, not 0.
    EXPECT_EQ(TFornecedor().GetCaracteristica_Tributaria(), 99);
    TFornecedorDaoImpl dao(cn.get());
    EXPECT_TRUE(dao.RetornaFornecedorCondicao({}));  // the first of the table
}

TEST_F(FornecedorProfissional, ProfissionalComFilialVendedorEFilialDoVendedor)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA) VALUES ('0007', 'CARLA', '01')");
    // Branch 77 is not registered, so this seller's link to a branch leads nowhere.
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA) VALUES ('0008', 'DIEGO', '77')");
    // The seller is stored as "7" while VENDEND has "0007"; the search has to pad the code to find
    // it.
    profissional(banco, "00001", "01", "7");
    profissional(banco, "00002", "01", "");
    profissional(banco, "00003", "01", "0008");
    // The blank branch is part of this professional's key, and the same blank is passed when it is
    // read below.
    profissional(banco, "00004", " ", "");

    TProfissionalDao dao(cn.get());
    auto p = dao.RetornaProfissional(QStringLiteral("00001"), QStringLiteral("01"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNome(), QStringLiteral("PROF 00001"));
    EXPECT_DOUBLE_EQ(p->GetComissao(), 2.5);
    EXPECT_EQ(p->GetDt_nascimento().date(), QDate(1980, 5, 4));
    ASSERT_TRUE(p->GetFilial() && p->GetVendedor());
    EXPECT_EQ(p->GetFilial()->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(p->GetVendedor()->GetCodvendedor(), QStringLiteral("0007"));  // padded to four
    // Compares identity, not codes: both getters lead to one object, so a change made through one
    // shows through the other.
    EXPECT_EQ(p->GetFilialVendedor(), p->GetVendedor()->GetFilial());  // the very same branch

    p = dao.RetornaProfissional(QStringLiteral("00002"), QStringLiteral("01"));
    ASSERT_TRUE(p && p->GetVendedor() && p->GetFilialVendedor());
    EXPECT_TRUE(p->GetVendedor()->GetCodvendedor().isEmpty());  // the constructor's empty seller

    p = dao.RetornaProfissional(QStringLiteral("00003"), QStringLiteral("01"));
    ASSERT_TRUE(p && p->GetVendedor() && p->GetFilialVendedor());
    // The two ways to the seller's branch differ here: through the seller it is null, while the
    // professional's own getter gives an empty branch. Code that goes through the seller must test
    // for null.
    EXPECT_FALSE(p->GetVendedor()->GetFilial());  // branch 77 does not exist
    EXPECT_TRUE(p->GetFilialVendedor()->GetCodempresa().isEmpty());

    p = dao.RetornaProfissional(QStringLiteral("00004"), QStringLiteral(" "));
    ASSERT_TRUE(p && p->GetFilial());
    EXPECT_TRUE(p->GetFilial()->GetCodempresa().isEmpty());
    // Branch and code together make the key, so 00001 is not found under branch 02.
    EXPECT_FALSE(dao.RetornaProfissional(QStringLiteral("00001"), QStringLiteral("02")));
}

}  // namespace teste_model_pedidos_parceiros_fornecedor_profissional_test
