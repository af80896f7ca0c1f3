/*
 * Drives the wait for a sent batch with scripted city answers and a recorded delay, so no real
 * time passes. The generator waits, consults the situation, and reads the batch's STATUS to choose
 * between another round, an error, or fetching the notes. The subclass replaces both
 * consultations, and the fixture supplies the rows, the delay hook and the dialog recorder.
 */
#include "nfse/engine/generator/gera_xml_nfse_cidades.h"

#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QList>
#include <optional>
#include <gtest/gtest.h>

// MOC's wait for the city after a send: situation consultations 20 s apart.

namespace teste_nfse_engine_generator_gera_xml_nfse_moc_test {

namespace {

// The city's situations, one per consultation, written as the batch's
// status as the situation answer would.
class MOCRoteirizado : public TClassGeraXMLNFSeMOC {
public:
    using TClassGeraXMLNFSeMOC::TClassGeraXMLNFSeMOC;
    void GerarXMLConsultaSituacao(int Lote) override
    {
        ++consultas;
        // An exhausted script goes on answering 2, the value that keeps the wait going, so an
        // empty list means a batch that stays pending.
        const int s = situacoes.isEmpty() ? 2 : situacoes.takeFirst();
        banco->executar(QStringLiteral("UPDATE LOTENFSE SET STATUS = %1 WHERE LOTE = %2").arg(s).arg(Lote));
    }
    void GerarXMLConsultaLote(int) override { ++consultasLote; }

    // Not owned. It must be set before the first situation consultation, which writes through it.
    const BancoDeTeste* banco = nullptr;
    QList<int> situacoes;
    int consultas = 0;
    int consultasLote = 0;
};

class EsperaMOC : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('01', "
                       "30, '15', 'NF', '1', 2)");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, LISTAERROS) VALUES ('01', 30, 'E10 - RPS ja "
                       "informado')");
        moc_.emplace(cn.get(), QStringLiteral("01"));
        moc_->banco = &banco;
    }
    // Optional because the generator needs the connection, so it is built in SetUp after the base
    // class has run.
    std::optional<MOCRoteirizado> moc_;
    QList<int> esperas_;
    // Records the milliseconds instead of sleeping. It is declared after esperas_, so the list
    // outlives the hook that writes to it.
    Registro<TEsperaNFSe>::Substituicao espera_{[this](int Ms) { esperas_ << Ms; }};
    DialogosRoteirizados dialogos;
};

TEST_F(EsperaMOC, OnzeSituacoesDoisTerminamComInformacao)
{
    EXPECT_NO_THROW(moc_->AguardaProcessamentoLote(30));
    EXPECT_EQ(moc_->consultas, 11);
    // Eleven waits of 20000 ms, one for each consultation, make 220 seconds before the user is
    // told to consult later.
    EXPECT_EQ(esperas_, QList<int>(11, 20000));
    EXPECT_EQ(moc_->consultasLote, 0);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              QStringLiteral("Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns minutos, "
                             "consulte o lote 30, através da opção Status NFS-e."));
    EXPECT_EQ(dialogos.mensagens()[0].titulo, QStringLiteral("Informação"));
}

TEST_F(EsperaMOC, ErrosOuNotasDaPrefeitura)
{
    // The 2 causes a second round and the 3 ends it, raising the LISTAERROS text stored for batch
    // 30.
    moc_->situacoes = {2, 3};
    try {
        moc_->AguardaProcessamentoLote(30);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("E10 - RPS ja informado"));
    }
    EXPECT_EQ(moc_->consultas, 2);

    // The row still holds 3 from the call before, and the first consultation overwrites it with 4.
    // That leads to one batch consultation and no message.
    moc_->situacoes = {4};
    moc_->AguardaProcessamentoLote(30);
    EXPECT_EQ(moc_->consultasLote, 1);
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_moc_test
