// The product register's per-state tax services on a real database: the ST
// rows of a product (the 27-state template, the grid's write joining the
// product save's transaction), the FCP rates loaded for the dialog and
// written in one transaction, and the packaging-material list.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "registers/taxes/aliquota_fcp_controller.h"
#include "registers/taxes/cad_st_por_uf.h"
#include "registers/taxes/estados_destino.h"
#include "registers/taxes/tipo_mat_embalagem.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_st_fcp_por_estado_test {

using ::testing::StartsWith;

namespace {

class PorEstado : public TesteComBanco {
protected:
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }
    QString stDe(const char* CodProd) const
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' ') FROM (SELECT UF || '=' || CAST(PERCBASE AS NUMERIC(9,2)) || "
                                  "'/' || CAST(MVA AS NUMERIC(9,2)) || '/' || CAST(ALIQUOTA AS NUMERIC(9,2)) || '/' || "
                                  "CAST(ALIQUOTAFCP AS NUMERIC(9,2)) AS L FROM STNASAIDAPORUF WHERE CODPROD = '%1' "
                                  "ORDER BY UF)")
                       .arg(QLatin1String(CodProd)))
            .toString();
    }
    QString fcpDe(const char* CodProd) const
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' ') FROM (SELECT UF || '=' || CAST(ALIQUOTA AS NUMERIC(9,2)) AS L FROM ALIQFCPPORUF "
                                  "WHERE CODPROD = '%1' ORDER BY UF)")
                       .arg(QLatin1String(CodProd)))
            .toString();
    }
    int contar(const char* Sql) const { return banco.valor(QLatin1String(Sql)).toInt(); }
    static QStringList coluna(TClientDataSet& Dados, const char* Campo)
    {
        QStringList valores;
        for (Dados.First(); !Dados.Eof(); Dados.Next())
            valores << Dados.FieldByName(QLatin1String(Campo)).AsString();
        return valores;
    }
    static std::unique_ptr<TClientDataSet> gradeST(const QList<QVariantList>& Linhas)
    {
        auto dados = std::make_unique<TClientDataSet>();
        for (const char* campo : {"CODPROD", "UF", "PERCBASE", "MVA", "ALIQUOTA", "ALIQUOTAFCP"})
            dados->AddField(QLatin1String(campo));
        dados->CreateDataSet();
        for (const QVariantList& l : Linhas)
            dados->AppendRecord(l);
        return dados;
    }
};

TEST_F(PorEstado, PadraoDaUmaLinhaZeradaPorEstado)
{
    TCadSTPorUF st;
    EXPECT_EQ(st.RetornarLista("000123"), nullptr);
    banco.executar("INSERT INTO STNASAIDAPORUF (CODPROD, UF, PERCBASE, MVA, ALIQUOTA, ALIQUOTAFCP) VALUES "
                   "('000123', 'SP', 100, 40, 18, 2)");
    st.CriarPadrao("000123");
    ASSERT_NE(st.Padrao(), nullptr);
    EXPECT_EQ(st.Padrao()->GetCodProd(), "000123");
    st.CriarPadrao("000123");
    const auto lista = st.RetornarLista("000123");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Count(), 27);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM STNASAIDAPORUF WHERE CODPROD = '000123' AND PERCBASE = 0 AND MVA = 0 "
                     "AND ALIQUOTA = 0 AND ALIQUOTAFCP = 0"),
              27);
    EXPECT_EQ(EstadosDestino().size(), 27);
    EXPECT_EQ(EstadosDestino().join(','), "AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PR,PB,PA,PE,PI,RJ,RN,RS,RO,RR,SC,SE,"
                                          "SP,TO");
}

TEST_F(PorEstado, GravarDaGradeVoltaAPrimeiraLinhaEEntraNaTransacaoDoProduto)
{
    TCadSTPorUF st;
    auto vazia = gradeST({});
    EXPECT_TRUE(st.Gravar(*vazia));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM STNASAIDAPORUF"), 0);

    auto grade = gradeST({{"000123", "MG", 100.0, 35.5, 18.0, 2.0}, {"000123", "SP", 90.0, 40.0, 18.0, 0.0}});
    grade->Last();
    TConexao::getInstancia()->IniciarTransacao();
    EXPECT_TRUE(st.Gravar(*grade));
    EXPECT_EQ(grade->RecNo(), 1);
    TConexao::getInstancia()->CancelarTransacao();
    EXPECT_EQ(stDe("000123"), "");  // the save's rollback leaves nothing

    EXPECT_TRUE(st.Gravar(*grade));
    EXPECT_EQ(stDe("000123"), "MG=100.00/35.50/18.00/2.00 SP=90.00/40.00/18.00/0.00");
}

TEST_F(PorEstado, FalhaDaGradeNaoGravaNada)
{
    TCadSTPorUF st;
    auto grade = gradeST({{"000123", "MG", 100.0, 0.0, 18.0, 0.0}, {"000123", "XYZ", 100.0, 0.0, 18.0, 0.0}});
    try {
        st.Gravar(*grade);
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(), StartsWith("Desculpe, houve uma falha ao gravar as alterações.\r"));
    }
    EXPECT_EQ(stDe("000123"), "");
}

TEST_F(PorEstado, ListaDeMateriaisDeEmbalagem)
{
    const auto tipos = TTipoMatEmbalagem::Criar();
    EXPECT_EQ(tipos->Lista().size(), 5);
    EXPECT_EQ(tipos->Lista().first(), "PL - Lavável rígida (plástico)");
    EXPECT_EQ(tipos->Texto(4), "NN - Não lavavel não contamidada");
    EXPECT_EQ(tipos->Texto(5), "");
    EXPECT_EQ(tipos->Texto(-1), "");
}

TEST_F(PorEstado, DadosDeFcpSempreComOs27Estados)
{
    struct Caso {
        const char* nome;
        QStringList guardadas;  // UFs stored for the product, rate 1.5
        bool porProduto;
        int comTaxa;            // rows read with the stored rate
        const char* marca;
    };
    const QStringList tres{"SP", "MG", "RJ"};
    for (const Caso& c : {Caso{"nenhuma", {}, true, 0, "S"}, Caso{"três", tres, true, 3, "S"},
                          Caso{"todas", EstadosDestino(), true, 27, "S"},
                          Caso{"sem produto nada é lido", tres, false, 0, " "}}) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM ALIQFCPPORUF");
        for (const QString& uf : c.guardadas)
            banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000123', '%1', 1.5)")
                               .arg(uf));
        TAliquotaFCPController controlador({"000123"}, c.porProduto);
        const auto dados = controlador.RetornaDados("000123");
        EXPECT_EQ(dados->RecordCount(), 27);
        QStringList ufs = coluna(*dados, "UF");
        ufs.sort();
        ufs.removeDuplicates();
        EXPECT_EQ(ufs.size(), 27);
        EXPECT_EQ(coluna(*dados, "ALIQUOTA").count("1.5"), c.comTaxa);
        EXPECT_EQ(coluna(*dados, "MARCADO").count(QLatin1String(c.marca)), 27);
        EXPECT_EQ(coluna(*dados, "CODPROD").count("000123"), 27);
        dados->First();
        EXPECT_EQ(dados->RecNo(), 1);
    }
}

TEST_F(PorEstado, GravarFcpSoOsMarcadosParaCadaProduto)
{
    TAliquotaFCPController controlador({"000001", "000002"}, false);
    auto dados = TAliquotaFCPController::NovoDataSet();
    dados->AppendRecord({"SEMCOD", "MG", 2.0, "S"});
    dados->AppendRecord({"SEMCOD", "SP", 1.0, " "});
    dados->AppendRecord({"SEMCOD", "RJ", 0.5, "S"});
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'SP', 1.75)");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000002', 'MG', 1)");
    EXPECT_TRUE(controlador.Gravar(*dados));
    // SP is not marked: its stored row is neither written nor deleted.
    EXPECT_EQ(fcpDe("000001"), "MG=2.00 RJ=0.50 SP=1.75");
    EXPECT_EQ(fcpDe("000002"), "MG=2.00 RJ=0.50");
}

TEST_F(PorEstado, GravarFcpNumaTransacao)
{
    TAliquotaFCPController controlador({"000001"}, true);
    auto dados = TAliquotaFCPController::NovoDataSet();
    dados->AppendRecord({"000001", "MG", 2.0, "S"});
    dados->AppendRecord({"000001", "XYZ", 1.0, "S"});
    EXPECT_THROW(controlador.Gravar(*dados), std::exception);
    EXPECT_EQ(fcpDe("000001"), "");  // the row written before the failure is undone too
    EXPECT_FALSE(conexao()->InTransaction());
}

}  // namespace

}  // namespace teste_registers_taxes_st_fcp_por_estado_test
