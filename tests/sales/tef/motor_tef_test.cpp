// The TEF transaction engine on a fresh database against the manager's
// stand-in: several cards paying one amount, a failure after approval, the
// manager kinds without a driver, and the checks of the administrator and
// the amount.
#include "sales/tef/motor_tef.h"

#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "tef_teste.h"

#include <gmock/gmock.h>

#include <QHash>

#include <stdexcept>

namespace teste_sales_tef_motor_tef_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class VisaoTefFalsa : public IVisaoTef {
public:
    QString Texto(const QString& Controle) const override { return textos.value(Controle); }
    void DefinirTexto(const QString& Controle, const QString& Texto) override { textos[Controle] = Texto; }
    double Valor(const QString&) const override { return valor; }
    void DefinirValor(const QString&, double Valor) override { valor = Valor; }
    void Habilitar(const QString& Controle, bool Sim) override { habilitados[Controle] = Sim; }
    void Mostrar(const QString& Controle, bool Sim) override { visiveis[Controle] = Sim; }
    void Focar(const QString& Controle) override { foco = Controle; }
    void PreencherAdministradoras(const TConsultasTef::TLista& Lista) override { lista = Lista; }
    void AbrirAdministradoras() override { foco = u"CbAdministradora"_s; }
    void ProcessarEventos() override {}
    void Fechar() override { fechada = true; }

    QHash<QString, QString> textos;
    QHash<QString, bool> habilitados, visiveis;
    double valor = 0;
    QString foco;
    TConsultasTef::TLista lista;
    bool fechada = false;
};

// A confirmation that fails, as a printer or manager fault past approval.
class TefConfirmacaoFalha : public TTefDiscado {
public:
    using TTefDiscado::TTefDiscado;
    bool FConfirmaTransacao(int) override { throw std::runtime_error("impressora desligada"); }
};

// Administrators: 0007 of kind 1 (file exchange), 0008 of kind 2, 0009 of
// kind 9, 0010 deactivated, 0011 a covenant (type 2).
class MotorTef : public tefTeste::ProgramaTef {
protected:
    BancoDeTeste banco;
    std::unique_ptr<TSQLConnection> cn = banco.novaConexao();
    DialogosRoteirizados dialogos;
    // The timed window closes at once, as after its 5 seconds.
    Registro<TJanelaMensagemTef>::Substituicao janelaFecha{[](const QStringList&, std::function<void()> AoFechar) {
        AoFechar();
        return static_cast<QObject*>(nullptr);
    }};
    VisaoTefFalsa visao;
    TColCartoes cartoes;
    std::unique_ptr<TMotorTef> motor;
    int driversCriados = 0;

    MotorTef()
    {
        // The database's program folder is the current one: the managers'
        // folders are mapped from there.
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s,
                               u"[Caminhos]\nC:\\TEF_DIAL=%1dial\nC:\\TEF_DISC=%1disc\nC:\\HIPERTEF=%1hiper\n"_s.arg(
                                   programa.caminho()));
        configura(1);
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA, DESATIVADO) VALUES ('0007', 1, 'VISA', 1, "
                       "'N')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA, DESATIVADO) VALUES ('0008', 1, 'MASTER', "
                       "2, 'N')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA) VALUES ('0009', 1, 'ELO', 9)");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA, DESATIVADO) VALUES ('0010', 1, 'ANTIGA', 1, "
                       "'S')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA) VALUES ('0011', 2, 'CONVENIO', 1)");
        banco.executar("ALTER SEQUENCE G_NUMIDENTTEF RESTART WITH 41");
    }
    void configura(int TipoTef, const QString& Discado = u"S"_s)
    {
        banco.pasta().escrever(u"MovantaECF.Ini"_s,
                               u"[TEF]\nTIPOTEF=%1\nUSAGERENCDIAL=%2\nUSAGERENCDISC=N\nHIPERTEF=N\n"_s.arg(TipoTef).arg(
                                   Discado));
    }
    template <class Driver = TTefDiscado>
    void abre(double Valor)
    {
        motor = std::make_unique<TMotorTef>(visao, cn.get(), cartoes, u"000123"_s, Valor);
        motor->CriaDriver = [this](int) {
            ++driversCriados;
            return std::unique_ptr<TTef>(std::make_unique<Driver>(tempos));
        };
        motor->Iniciar();
    }
    void paga(const QString& Codigo, double Valor)
    {
        visao.textos[u"EdtCodAdministradora"_s] = Codigo;
        visao.valor = Valor;
        motor->btOkClick();
    }
};

}  // namespace

// 100.00 paid by 60.00 and 40.00: the screen stays with 40.00 after the
// first card and closes after the second; each card is a line with its own
// identification number drawn from the generator, the second's coupon
// reference prefixed by "1".
TEST_F(MotorTef, DoisCartoesPagamOValor)
{
    iniciaGerenciador(u"aprova"_s);
    abre(100);
    EXPECT_DOUBLE_EQ(visao.valor, 100);
    paga(u"7"_s, 60);
    EXPECT_THAT(ultimoPedido(u"CRT"_s), ::testing::Contains(u"001-000 = 0000000042"_s));
    EXPECT_FALSE(visao.fechada);
    EXPECT_DOUBLE_EQ(motor->Restante(), 40);
    EXPECT_DOUBLE_EQ(visao.valor, 40);
    EXPECT_TRUE(visao.habilitados.value(u"btOk"_s));
    EXPECT_TRUE(visao.textos.value(u"EdtCodAdministradora"_s).isEmpty());

    paga(u"0007"_s, 40);
    EXPECT_TRUE(visao.fechada);
    ASSERT_EQ(cartoes.Count(), 2);
    EXPECT_EQ(cartoes.Items(0)->Identificacao, u"0000000042"_s);
    EXPECT_EQ(cartoes.Items(1)->Identificacao, u"0000000043"_s);
    EXPECT_EQ(cartoes.Items(0)->Cupom, u"000123"_s);
    EXPECT_EQ(cartoes.Items(1)->Cupom, u"1000123"_s);
    EXPECT_EQ(cartoes.Items(1)->Codigo, u"0007"_s);
    EXPECT_DOUBLE_EQ(cartoes.Items(1)->Valor, 40);
    EXPECT_EQ(cartoes.Items(1)->Rede, u"REDE SIMULADA"_s);
    EXPECT_FALSE(cartoes.Items(1)->CodigoAutorizacao.isEmpty());
    EXPECT_EQ(cartoes.Items(1)->NumeroComprovante, cartoes.Items(1)->Documento);
    EXPECT_EQ(cartoes.Items(1)->Comprovante.size(), 3);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A failure past approval tells the operator, sends the not-confirmed
// command, and leaves neither the line nor the reduced amount behind.
TEST_F(MotorTef, FalhaAposAprovacaoDesfazOCartao)
{
    iniciaGerenciador(u"aprova"_s);
    abre<TefConfirmacaoFalha>(100);
    paga(u"7"_s, 60);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não foi possível fazer a transação do TEF.\rO Sistema irá cancelar "
                                               "esta operação.\rMotivo: impressora desligada"_s));
    EXPECT_EQ(cartoes.Count(), 0);
    EXPECT_DOUBLE_EQ(motor->Restante(), 100);
    EXPECT_DOUBLE_EQ(visao.valor, 100);
    EXPECT_FALSE(visao.fechada);
    EXPECT_FALSE(ultimoPedido(u"NCN"_s).isEmpty());
}

// A manager that is not running changes nothing and draws no number; a
// refused sale leaves the screen open for the same amount, its number spent.
TEST_F(MotorTef, GerenciadorInativoOuVendaRecusada)
{
    struct Caso {
        const char* modo;
        int numero;
    };
    for (const Caso& c : {Caso{"inativo", 41}, Caso{"recusa", 42}}) {
        SCOPED_TRACE(c.modo);
        iniciaGerenciador(QString::fromLatin1(c.modo));
        abre(100);
        paga(u"7"_s, 60);
        paraGerenciador();
        EXPECT_EQ(cartoes.Count(), 0);
        EXPECT_DOUBLE_EQ(motor->Restante(), 100);
        EXPECT_DOUBLE_EQ(visao.valor, c.numero == 41 ? 60 : 100);
        EXPECT_FALSE(visao.fechada);
        EXPECT_TRUE(visao.habilitados.value(u"btOk"_s, true));
        EXPECT_EQ(banco.valor("SELECT GEN_ID(G_NUMIDENTTEF, 0) FROM RDB$DATABASE").toInt(), c.numero);
    }
}

// Only kinds 1 and 2 have a driver: any other is refused before a driver or
// an identification number is taken.
TEST_F(MotorTef, TipoTefSemDriverRecusado)
{
    for (const int tipo : {0, 3}) {
        SCOPED_TRACE(tipo);
        configura(tipo);
        dialogos.limpar();
        abre(100);
        paga(u"7"_s, 50);
        EXPECT_EQ(driversCriados, 0);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(u"O TEF não está configurado neste computador: o tipo de TEF deve ser 1 ou 2."_s));
        EXPECT_EQ(cartoes.Count(), 0);
        EXPECT_DOUBLE_EQ(motor->Restante(), 100);
    }
    EXPECT_EQ(banco.valor("SELECT GEN_ID(G_NUMIDENTTEF, 0) FROM RDB$DATABASE").toInt(), 41);
}

// The offered administrators follow the switches (every kind with the
// library driver); a code is found without its leading zeros; unknown codes
// and amounts out of range are refused and reset.
TEST_F(MotorTef, AdministradorasEValores)
{
    abre(100);
    EXPECT_EQ(visao.lista, (TConsultasTef::TLista{{u"0009"_s, u"ELO"_s}, {u"0007"_s, u"VISA"_s}}));
    configura(2, u"N"_s);
    abre(100);
    EXPECT_EQ(visao.lista,
              (TConsultasTef::TLista{{u"0009"_s, u"ELO"_s}, {u"0008"_s, u"MASTER"_s}, {u"0007"_s, u"VISA"_s}}));

    configura(1, u"N"_s);
    abre(100);
    visao.textos[u"EdtCodAdministradora"_s] = u"7"_s;
    EXPECT_FALSE(motor->FValidaAdministradora()) << "kind 1 not offered";
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Codigo não encontrado!"_s));
    configura(1);
    abre(100);
    EXPECT_TRUE(motor->FValidaAdministradora());
    EXPECT_EQ(visao.textos.value(u"EdtCodAdministradora"_s), u"0007"_s);
    visao.textos[u"EdtCodAdministradora"_s] = QString();
    EXPECT_FALSE(motor->FValidaAdministradora());
    EXPECT_EQ(visao.foco, u"CbAdministradora"_s);

    struct Caso {
        double valor;
        bool aceito;
        double depois;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{100, true, 100, nullptr},
                          Caso{100.01, false, 100, "O valor do cartão não pode ser maior que o valor a pagar!"},
                          Caso{0, false, 0, "O valor do cartão tem que ser maior que zero !"}}) {
        SCOPED_TRACE(c.valor);
        dialogos.limpar();
        visao.valor = c.valor;
        EXPECT_EQ(motor->FValidaValor(), c.aceito);
        EXPECT_DOUBLE_EQ(visao.valor, c.depois);
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

}  // namespace teste_sales_tef_motor_tef_test
