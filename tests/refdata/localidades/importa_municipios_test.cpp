/*
 * Runs the municipality import from a spreadsheet into CIDADES and MUNICIPIOS without a real
 * workbook. TImportaMunicipios receives a factory that returns a fake sheet backed by the
 * fixture's in-memory cells, and it reports to a recording progress object. Tests fill the cells,
 * queue dialog answers, run the import, and then inspect the tables, the dialogs and the addresses
 * that were read. Data stays in the database between imports within a test, so later expectations
 * build on earlier runs.
 */
#include "refdata/localidades/importa_municipios.h"

#include "support/banco_dbmovanta.h"
#include "support/consultas_teste.h"

#include <QMap>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace teste_refdata_localidades_importa_municipios_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A workbook held in memory: cells by address; every address asked is kept.
struct PlanilhaMemoria {
    QMap<QString, QString> celulas;
    QStringList lidas;
    // Left empty it matches no real address, so nothing fails by default.
    QString falhaEm;  // reading this address raises
};

class PlanilhaFalsa : public IPlanilha {
public:
    explicit PlanilhaFalsa(PlanilhaMemoria& Dados) : dados_(Dados) {}
    QString Celula(const QString& Endereco) override
    {
        // Recorded before the failure check, so an address that raises is still listed.
        dados_.lidas << Endereco;
        if (Endereco == dados_.falhaEm)
            throw std::runtime_error("arquivo corrompido");
        // An address without a cell gives an empty text, which is how the sheet appears to end
        // after the last row.
        return dados_.celulas.value(Endereco);
    }

private:
    // A reference, so the recorded addresses outlive the fake sheet, which belongs to the
    // importer.
    PlanilhaMemoria& dados_;
};

struct ProgressoGravado : IProgressoImportacao {
    QStringList status;
    int maximo = 0;
    void Status(const QString& Texto) override { status << Texto; }
    void Maximo(int Valor) override { maximo = Valor; }
    void Posicao(int) override {}
};

class ImportaMunicipios : public TesteComDbMovanta {
protected:
    // Replaces the whole sheet: headers in row 1 and data from row 2 on. C1 can be changed to
    // spoil the header. Any failure address set earlier stays in force.
    void linhas(const QList<QPair<const char*, const char*>>& Linhas, const char* C1 = "CoCep")
    {
        dados.celulas = {{QStringLiteral("A1"), QStringLiteral("CoMunicipio")},
                         {QStringLiteral("B1"), QStringLiteral("NoMunicipio")},
                         {QStringLiteral("C1"), QLatin1String(C1)}};
        int n = 2;
        for (const auto& [codigo, nome] : Linhas) {
            dados.celulas.insert(QStringLiteral("A%1").arg(n), QLatin1String(codigo));
            dados.celulas.insert(QStringLiteral("B%1").arg(n), QLatin1String(nome));
            ++n;
        }
    }
    void importar(const QString& caminho = QStringLiteral("/tmp/municipios.xls"))
    {
        // Keeps only the addresses read by the coming import; dialogs are not reset and add up
        // across calls.
        dados.lidas.clear();
        TImportaMunicipios(&bde, [this](const QString&) { return std::make_unique<PlanilhaFalsa>(dados); }, progresso)
            .Importar(caminho);
    }
    QStringList cidades()
    {
        // COALESCE is needed because joining a NULL code would turn the whole line into NULL.
        return consultaTeste::coluna(&bde, QStringLiteral("SELECT CODCIDADE || '|' || CIDADE || '|' || ESTADO || '|' || "
                                                          "COALESCE(CODMUNICIPIO, '') FROM CIDADES ORDER BY CODCIDADE"));
    }
    QStringList municipios()
    {
        return consultaTeste::coluna(&bde, QStringLiteral("SELECT CODMUNICIPIO || '|' || CIDADE || '|' || ESTADO "
                                                          "FROM MUNICIPIOS ORDER BY CODMUNICIPIO"));
    }

    PlanilhaMemoria dados;
    ProgressoGravado progresso;
};

TEST_F(ImportaMunicipios, EstadosPorCodigoEMunicipiosNovosNasDuasTabelas)
{
    // Has no municipality code and holds the highest city code, so the import numbers its cities
    // from 00042.
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00041', 'BETIM', 'MG')"));
    // The two-digit rows are states and produce no city of their own. The long name must be cut to
    // 30 characters, ending in "dem".
    linhas({{"31", "Minas Gerais"},
            {"3106705", "Betim"},
            {"3118601", "Contagem com um nome longo demais para caber"},
            {"35", "Sao Paulo"},
            {"3550308", "Sao Paulo"}});
    importar();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The header and five data rows fill rows 1 to 6; the expected maximum is one more than that.
    EXPECT_EQ(progresso.maximo, 7);
    EXPECT_EQ(progresso.status.first(), QStringLiteral("Aguarde... Iniciando Importação!"));
    // a city already in CIDADES under that name and state gets a new code all the same
    EXPECT_THAT(cidades(), ElementsAre(QStringLiteral("00041|BETIM|MG|"), QStringLiteral("00042|Betim|MG|3106705"),
                                       QStringLiteral("00043|Contagem com um nome longo dem|MG|3118601"),
                                       QStringLiteral("00044|Sao Paulo|SP|3550308")));
    EXPECT_EQ(municipios().size(), 3);

    // the same sheet again adds nothing; a municipality under a new code replaces the old row
    importar();
    EXPECT_EQ(cidades().size(), 4);
    // Row 2 holds the state, so A3 is Betim's code. MUNICIPIOS keeps three rows with the new code
    // in place of the old, while CIDADES gains a fifth.
    dados.celulas[QStringLiteral("A3")] = QStringLiteral("3106706");
    importar();
    EXPECT_THAT(municipios(), ElementsAre(QStringLiteral("3106706|Betim|MG"),
                                          QStringLiteral("3118601|Contagem com um nome longo dem|MG"),
                                          QStringLiteral("3550308|Sao Paulo|SP")));
    EXPECT_EQ(cidades().size(), 5);
    EXPECT_FALSE(bde.InTransaction());
}

TEST_F(ImportaMunicipios, RecusasAntesDeLerAsLinhas)
{
    linhas({{"31", "Minas Gerais"}, {"3106705", "Betim"}}, "CEP");
    importar(QStringLiteral("/tmp/municipios.csv"));
    // The extension alone is enough to refuse the file, before a single cell is read. This must be
    // checked before the next import clears the list.
    EXPECT_TRUE(dados.lidas.isEmpty());
    importar();
    // CEP in place of CoCep is refused after the three header cells, so no data row is touched.
    EXPECT_THAT(dados.lidas, ElementsAre(QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O caminho informado não contém um arquivo válido."),
                                               QStringLiteral("O cabeçalho do arquivo não coincide com o formato padrão.")));
    EXPECT_THAT(cidades(), IsEmpty());
}

TEST_F(ImportaMunicipios, CodigoForaDoPadraoPerguntaEFalhaDesfazOQueEstaAberto)
{
    linhas({{"31", "Minas Gerais"}, {"310670", "Betim"}, {"3118601", "Contagem"}});
    const QString pergunta = QStringLiteral("Erro na importação do código 310670.\rEste registro não será importado porque "
                                            "o padrão São \r7 Dígitos Para O Código Do Município.\rVocê Deseja Continuar?");
    // The answer has to be queued before the import asks. Declining stops everything: Contagem is
    // valid but comes after the six-digit code and is not imported.
    dialogos.responder(false);
    importar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    EXPECT_THAT(cidades(), IsEmpty());

    dialogos.limpar();
    dialogos.responder(true);
    importar();
    // Agreeing skips only the bad row. CIDADES was still empty, so Contagem gets the first code,
    // 00001.
    EXPECT_THAT(cidades(), ElementsAre(QStringLiteral("00001|Contagem|MG|3118601")));

    // a failure while reading rolls back the rows not yet committed and names the row
    dialogos.limpar();
    linhas({{"35", "Sao Paulo"}, {"3550308", "Sao Paulo"}, {"3509502", "Campinas"}});
    // B4 is the name of Campinas, so Sao Paulo in row 3 has already been processed when reading
    // fails.
    dados.falhaEm = QStringLiteral("B4");
    importar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Erro na importação de dados.\r Linha: 4  arquivo corrompido")));
    // The one city left is Contagem from the previous import; Sao Paulo was undone along with the
    // failed row.
    EXPECT_EQ(cidades().size(), 1);
    EXPECT_FALSE(bde.InTransaction());
}

}  // namespace

}  // namespace teste_refdata_localidades_importa_municipios_test
