// The transport tab of the issuing form: carrier and vehicle look-ups, the
// plate checks, the check before billing, the volumes and the copy into the
// document.
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "model/fiscal/notas/transpnf.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "refdata/fiscal/valida_placa_veiculo.h"

#include <gmock/gmock.h>

namespace teste_invoicing_issuing_transport_transporte_fatura_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Two carriers and two vehicles chosen as opposites: 0012 has own transport and no state
// registration, 0020 the reverse; ABC1234 has a full RNTC, XYZ1D23 only its separators. The tests
// type into the fake screen through texto() and call the tab's handlers directly.
class TransporteFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, TRANSPORTEPROPRIO, INSCEST) "
                                      "VALUES ('0012', 'PROPRIA', 'SP', 'S', '')"));
        banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, TRANSPORTEPROPRIO, INSCEST) "
                                      "VALUES ('0020', 'AVULSA', 'MG', 'N', '123')"));
        // The city may already be in the test database, so it is updated or inserted by its code.
        // It gives the vehicles their state, as the VEICULOS rows here carry only CODCIDADE.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                      "'CURITIBA', 'PR') MATCHING (CODCIDADE)"));
        banco.executar(QStringLiteral("INSERT INTO VEICULOS (PLACA, RNTC, CODCIDADE) VALUES ('ABC1234', "
                                      "'12-34-56/00001234', '00001')"));
        banco.executar(QStringLiteral("INSERT INTO VEICULOS (PLACA, RNTC, CODCIDADE) VALUES ('XYZ1D23', '  -  -  /', "
                                      "'00001')"));
        criaMotor();
    }
    // Asks the engine each time, because a test may call criaMotor() again and a kept reference
    // would then point into the old one.
    TTransporteFatura& t() { return motor->Transporte(); }
    // Returns a reference into the screen's hash: reading an unset control adds it as empty text,
    // and a later insertion may move the entries, so use the reference at once.
    QString& texto(const char* c) { return visao.textos[QString::fromLatin1(c)]; }
};

TEST_F(TransporteFatura, ACarrierCodeIsPaddedAndChecked)
{
    texto("CodTranspt") = QStringLiteral("12");
    t().CodTransptExit(true);
    EXPECT_EQ(texto("CodTranspt"), QStringLiteral("0012"));
    EXPECT_EQ(texto("UFTransp"), QStringLiteral("SP"));
    EXPECT_EQ(visao.Indice(QStringLiteral("MostraTransportadora")), 1);  // by name: AVULSA, PROPRIA
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("Placa")));

    // Unknown: cleared and focused. Without a state registration while the
    // invoice is printed: refused.
    texto("CodTranspt") = QStringLiteral("99");
    EXPECT_FALSE(t().FValidaTransportadora());
    EXPECT_EQ(texto("CodTranspt"), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodTranspt"));
    // The same carrier passed on exit above; it is refused now because CheckImprimir is S and its
    // INSCEST is empty.
    texto("CodTranspt") = QStringLiteral("12");
    texto("CheckImprimir") = QStringLiteral("S");
    EXPECT_FALSE(t().FValidaTransportadora());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código da tranportadora não encontrado."),
                            QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora.")));

    // Choosing in the list writes the code.
    visao.DefinirIndice(QStringLiteral("MostraTransportadora"), 0);
    // The fake screen does not derive the text from the chosen index, so both are set.
    texto("MostraTransportadora") = QStringLiteral("AVULSA");
    t().MostraTransportadoraExit();
    EXPECT_EQ(texto("CodTranspt"), QStringLiteral("0020"));
}

// The plate on exit with Enter, and the pattern check of the register.
TEST_F(TransporteFatura, PlateCases)
{
    // A null mensagem means accepted in silence. Six characters give "Placa inválida.", while
    // seven that fit neither ABC1234 nor ABC1D23 give the pattern message. An empty plate is
    // judged by the carrier: refused for 0012, whose TRANSPORTEPROPRIO is S, accepted for 0020.
    const struct {
        const char* placa;
        const char* transportadora;
        bool valida;
        const char* mensagem;
    } casos[] = {
        {"ABC123", "", false, "Placa inválida."},
        {"ABC1234", "", true, nullptr},
        {"ABC1D23", "", true, nullptr},
        {"AB12345", "", false, "Placa de veículo incompatível com o padrão da legislação."},
        {"ABC12DE", "", false, "Placa de veículo incompatível com o padrão da legislação."},
        {"", "0012", false, "A placa não pode ficar em branco quando a transportadora é de transporte próprio."},
        {"", "0020", true, nullptr},
        {"AB'1234", "", false, "Placa de veículo incompatível com o padrão da legislação."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.placa);
        // Cleared for each row, or ElementsAre and IsEmpty would see the messages of the rows
        // before.
        dialogos.limpar();
        texto("Placa") = QString::fromUtf8(c.placa);
        texto("CodTranspt") = QString::fromLatin1(c.transportadora);
        EXPECT_EQ(t().FPlacaValida(), c.valida);
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(TransporteFatura, ARegisteredVehicleFixesItsStateAndRntrc)
{
    texto("Placa") = QStringLiteral("ABC1234");
    // PlacaChange brings the RNTRC and locks its edit; the state is checked after PlacaExit, which
    // with true also moves the focus on to QtdVolumes.
    t().PlacaChange();
    EXPECT_EQ(texto("MERntRc"), QStringLiteral("12-34-56/00001234"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("MERntRc")));
    t().PlacaExit(true);
    // PR is reached through the vehicle's city: CODCIDADE 00001 is CURITIBA in PR.
    EXPECT_EQ(texto("UFVeiculo"), QStringLiteral("PR"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("UFVeiculo")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("QtdVolumes"));

    // A vehicle whose RNTC is only separators leaves the edit open; an
    // unknown plate keeps the state typed.
    texto("Placa") = QStringLiteral("XYZ1D23");
    t().PlacaChange();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("MERntRc")));
    texto("Placa") = QStringLiteral("QQQ9999");
    texto("MERntRc") = QString();
    t().PlacaChange();
    texto("UFVeiculo") = QStringLiteral("SC");
    // The state edit was locked for ABC1234, so the checks below also show that an unknown plate
    // opens it again.
    t().PlacaExit(false);
    EXPECT_EQ(texto("UFVeiculo"), QStringLiteral("SC"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("UFVeiculo")));

    // The plate is a value of the look-up, never part of its text.
    QString estado = QStringLiteral("?");
    // The question mark shows that the look-up writes its output even when no vehicle matches: it
    // must come back empty, not untouched.
    t().FEstadoVeiculo(QStringLiteral("X' OR ''='"), estado);
    EXPECT_EQ(estado, QString());
}

// What the check before billing refuses, with its message.
TEST_F(TransporteFatura, TheCheckBeforeBilling)
{
    // Each row types just the listed fields. A species or a carrier asks for volumes, a seal
    // number alone does not. An RNTRC of mere separators counts as not typed. A plate needs its
    // state, unless the state edit is disabled.
    const struct {
        QHash<QString, QString> campos;
        bool ufDesabilitada;
        const char* mensagem;
    } casos[] = {
        {{{"Especie", "CAIXA"}}, false, "A quantidade de volumes na aba transportadora deve ser informada."},
        {{{"CodTranspt", "0020"}}, false, "A quantidade de volumes na aba transportadora deve ser informada."},
        {{{"NumeroLacre", "L1"}}, false, nullptr},
        {{{"QtdVolumes", "2,00"}, {"CodTranspt", "0012"}},
         false,
         "A placa não pode ficar em branco quando a transportadora é de transporte próprio!"},
        {{{"Placa", "ABC1234"}}, false, "Ao informar a placa é necessário informar também o estado do veículo."},
        {{{"Placa", "ABC1234"}}, true, nullptr},
        {{{"MERntRc", "12-34-56/00001234"}},
         false,
         "RNTRC foi informado, obrigatória a informação da placa e da UF do veículo."},
        {{{"MERntRc", "  -  -  /        "}}, false, nullptr},
        {{{"QtdVolumes", "1,00"}, {"Placa", "ABC1234"}, {"UFVeiculo", "PR"}}, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campos.keys().join(QLatin1Char(',')).toStdString());
        // All three stores are reset, the disabled set too: the row with UFVeiculo disabled would
        // otherwise carry that over to the rows after it.
        visao.textos.clear();
        visao.desabilitados.clear();
        dialogos.limpar();
        for (auto i = c.campos.begin(); i != c.campos.end(); ++i)
            visao.textos[i.key()] = i.value();
        if (c.ufDesabilitada)
            visao.desabilitados.insert(QStringLiteral("UFVeiculo"));
        EXPECT_EQ(t().FValidaDadosTransporte(), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        }
    }
}

TEST_F(TransporteFatura, VolumesAndTheCopyIntoTheDocument)
{
    pedido(2);
    // The engine is built again after the order is written, so that the volumes are worked out
    // from it.
    criaMotor();
    t().btnCalculaVolumeClick();
    EXPECT_EQ(texto("QtdVolumes"), QStringLiteral("2,00"));
    // True lets the key through: digits and backspace, character 8, pass, but the comma does not,
    // although the computed text 2,00 has one.
    EXPECT_TRUE(t().QtdVolumesKeyPress(QLatin1Char('7')));
    EXPECT_TRUE(t().QtdVolumesKeyPress(QChar(8)));
    EXPECT_FALSE(t().QtdVolumesKeyPress(QLatin1Char(',')));
    EXPECT_FALSE(t().TipoFreteAutonomoKeyPress(QLatin1Char('3')));

    texto("CodTranspt") = QStringLiteral("0020");
    texto("PesoBruto") = QStringLiteral("12,500");
    texto("Especie") = QStringLiteral("Caixão");
    texto("MarcaVolume") = QStringLiteral("Açúcar");
    texto("Placa") = QStringLiteral("ABC1234");
    texto("UFVeiculo") = QStringLiteral("PR");
    texto("MERntRc") = QStringLiteral("12-34-56/00001234");
    // The copy turns screen text into document values: the decimal comma of 12,500 gives 12.5,
    // accents are dropped from species and mark, and the RNTRC loses its separators, leaving 14
    // digits. The volumes are still the 2,00 computed above.
    t().PAtualizaDadosTransporte();
    const auto& tr = motor->Documento()->GetTranspnf();
    EXPECT_EQ(tr->GetCodtransp(), QStringLiteral("0020"));
    EXPECT_DOUBLE_EQ(tr->GetQtdvolumes(), 2);
    EXPECT_DOUBLE_EQ(tr->GetPesobruto(), 12.5);
    EXPECT_EQ(tr->GetEspecie(), QStringLiteral("Caixao"));
    EXPECT_EQ(tr->GetMarcavolume(), QStringLiteral("Acucar"));
    EXPECT_EQ(tr->GetRntc(), QStringLiteral("12345600001234"));
    EXPECT_EQ(tr->GetUfplaca(), QStringLiteral("PR"));
}

// The older billing writes the tab as the invoice's one TRANSPNF row,
// replacing what the number and series held, even with an empty tab.
TEST_F(TransporteFatura, TheOlderBillingReplacesTheInvoicesTransportRow)
{
    texto("NumeroLacre") = QStringLiteral("Lacração 1");
    texto("QtdVolumes") = QStringLiteral("3,00");
    t().PGravaTranspNF(QStringLiteral("000123"));
    // The second write comes from an empty tab, so the quantity of 0 below shows that the row was
    // replaced and not merged with the 3,00.
    visao.textos.clear();
    t().PGravaTranspNF(QStringLiteral("000123"));
    // Counts the whole table, so a leftover row under any number or series would show.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM TRANSPNF")).toInt(), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QTDVOLUMES FROM TRANSPNF WHERE NUMNF = '000123' AND SERIE = "
                                                "'U'"))
                         .toDouble(),
                     0);
    texto("NumeroLacre") = QStringLiteral("Lacração 1");
    t().PGravaTranspNF(QStringLiteral("000123"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMEROLACRE FROM TRANSPNF")).toString().trimmed(),
              QStringLiteral("Lacracao 1"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_transporte_fatura_test
