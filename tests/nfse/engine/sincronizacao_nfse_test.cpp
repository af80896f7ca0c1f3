/*
 * Cancels and hands off NFS-e against the test database and checks what each step leaves behind.
 * SetUp logs in branch 01, fixes the movement date, inserts two invoices and calls registrarNFSe,
 * after which the tests reach the engine through the registries. A substitute start hook records
 * its arguments instead of launching anything, so each test can compare two results: the flags in
 * LOTENFSE and the list of start requests.
 */
#include "nfse/engine/registrar_nfse.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "nfse/engine/processing/processa_nfse.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <gtest/gtest.h>

// The engine's hand-off of issued and cancelled NFS-e to the invoice
// synchronisation, as the program registers it: the LOTENFSE rows marked
// pending in the processor's transaction and the background thread asked to
// start for the logged branch.

namespace teste_nfse_engine_sincronizacao_nfse_test {

namespace {

class SincronizacaoNFSe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        // One number has the eight characters the queue demands and the other only three, giving
        // NUMERONFSE 202600000123 and 2026123. The two synchronisation columns are not named here,
        // and the tests rely on them starting at 0.
        for (const char* nota : {"00000123", "123"})
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, "
                                          "STATUS, NUMERONFSE, NUMNF, SERIENF) VALUES ('01', 10, '%1', 'A', '1', 5, "
                                          "'2026%1', '%1', 'A')")
                               .arg(QLatin1String(nota)));
        registrarNFSe();
    }

    QString linha(const char* Nota)
    {
        // Rows are joined with commas, so a second row for the same invoice would show up in the
        // comparison instead of being ignored.
        return consultaTeste::coluna(
                   cn.get(), QStringLiteral("SELECT STATUS || ':' || SINCEMISSAO || ':' || SINCCANCELAMENTO "
                                            "FROM LOTENFSE WHERE NUMNF = '%1'")
                                 .arg(QLatin1String(Nota)))
            .join(QLatin1Char(','));
    }

    // Must stay declared before iniciar: members are destroyed in reverse order, so the list
    // outlives the hook that appends to it.
    QStringList inicios;
    Registro<TIniciaSincronizacaoNFe>::Substituicao iniciar{
        [this](const QString& CodEmpresa, const QString& DataMov, int Modo) {
            inicios << CodEmpresa + QLatin1Char('|') + DataMov + QLatin1Char('|') + QString::number(Modo);
        }};
};

TEST_F(SincronizacaoNFSe, CancelamentoEEmissaoFicamNaFila)
{
    ASSERT_NE(Registro<ISincronizacaoNF>::atual(), nullptr);
    Registro<IServicosNFSe>::exigido().CancelarNFSeLocal(cn.get(), QStringLiteral("01"),
                                                         QStringLiteral("202600000123"), QStringLiteral("00000123"),
                                                         QStringLiteral("A"));
    // Status went from 5 to 6 and only the cancellation flag was raised.
    EXPECT_EQ(linha("00000123"), QStringLiteral("6:0:1"));
    EXPECT_EQ(inicios, QStringList{QStringLiteral("01|20/12/2026|0")});

    // Unlike the cancellation above, this call gets its transaction from the test.
    PIniciaTransacao(cn.get(), 1);
    TClassProcessaNFSe(cn.get(), QStringLiteral("01"))
        .DisponibilizaSincronizacao(0, QStringLiteral("01"), QStringLiteral("A"), QStringLiteral("00000123"));
    PConfirmaTransacao(cn.get(), 1);
    // Queueing the issue keeps the earlier cancellation flag, so both stay pending together.
    EXPECT_EQ(linha("00000123"), QStringLiteral("6:1:1"));
    EXPECT_EQ(inicios.size(), 2);
}

TEST_F(SincronizacaoNFSe, NotaQueAFilaRecusaNaoECancelada)
{
    try {
        Registro<IServicosNFSe>::exigido().CancelarNFSeLocal(cn.get(), QStringLiteral("01"),
                                                             QStringLiteral("2026123"), QStringLiteral("123"),
                                                             QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O número da NF deve possuir 8 caracteres!"));
    }
    // The cancellation's write went with the failed queueing.
    EXPECT_EQ(linha("123"), QStringLiteral("5:0:0"));
    // A refused invoice must neither ask for a start nor leave a transaction open on the shared
    // connection.
    EXPECT_TRUE(inicios.isEmpty());
    EXPECT_FALSE(cn->InTransaction());
}

}  // namespace

}  // namespace teste_nfse_engine_sincronizacao_nfse_test
