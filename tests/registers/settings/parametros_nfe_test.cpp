// The NF-e parameters without the window, on a real database: a branch
// without a row starts from the defaults and OK inserts it, a stored row and
// its service addresses load and are changed, the checks stop the save with
// their messages, and the row and the addresses are written in one
// transaction.
#include "access/filiais/tributos_filial.h"
#include "core/conexao/conexao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "registers/settings/controles_cd_pa_nfe.h"
#include "registers/settings/parametros_nfe.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_parametros_nfe_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Lists and the radio group read as the form's: a list's text is its chosen
// entry; the grid keeps the rows it was given, edited in place by the test.
class VisaoParametrosNFeFalsa : public VisaoControlesFalsa<IVisaoParametrosNFe> {
public:
    VisaoParametrosNFeFalsa() : VisaoControlesFalsa(controlesCdPaNfe::Nomes) {}

    // The list is stored before the index is reset because DefinirIndice looks in itens to decide
    // whether the text follows. A new list therefore drops the old choice: index -1 and an empty
    // text.
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        DefinirIndice(Controle, -1);
    }
    // The comma operator runs the name check first and then yields the index. A control that was
    // never set reads -1, the same as no choice.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    // Only a control with a list has its text rewritten, so a radio group without items keeps its
    // index alone. QList::value gives an empty string for -1 or an index past the end, so clearing
    // the choice clears the text too.
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
        if (itens.contains(Controle))
            textos[Controle] = itens.value(Controle).value(Indice);
    }
    QList<QStringList> Grade(const QString& Controle) const override { return Confere(Controle), grades.value(Controle); }
    // The whole grid is replaced, so an address typed by the test survives a refill only if the
    // engine has read the rows beforehand.
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override
    {
        Confere(Controle);
        grades[Controle] = Linhas;
    }
    // Each request is kept as title, separator and starting folder in one string, so a test can
    // match both with a single comparison. The answer is whatever the test put in pastaEscolhida
    // beforehand.
    QString EscolherPasta(const QString& Titulo, const QString& Inicial) override
    {
        pedidosPasta << Titulo + u" | "_s + Inicial;
        return pastaEscolhida;
    }
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override
    {
        Confere(Paginas);
        Confere(Pagina);
        pagina = Pagina;
    }
    void Fechar() override { fechada = true; }

    // The address typed in the grid's row of a service type.
    void digitarEndereco(const QString& Tipo, const QString& Url)
    {
        // Row i of the grid belongs to entry i of Servicos(), and column 1 holds the address. The
        // grid must already be filled by FormCreate, since the row is reached with operator[],
        // which does not create missing rows. The engine is not told of the edit and finds it only
        // when it next reads the grid.
        const auto& servicos = TParametrosNFe::Servicos();
        for (int i = 0; i < servicos.size(); ++i)
            if (servicos[i].Tipo == Tipo)
                grades[u"GradeServicos"_s][i][1] = Url;
    }
    QString endereco(const QString& Tipo) const
    {
        const auto& servicos = TParametrosNFe::Servicos();
        for (int i = 0; i < servicos.size(); ++i)
            if (servicos[i].Tipo == Tipo)
                return grades.value(u"GradeServicos"_s).value(i).value(1);
        // An unknown service type gives a question mark, so a mistyped type in a test cannot pass
        // for an empty address.
        return u"?"_s;
    }

    QHash<QString, int> indices;
    QHash<QString, QList<QStringList>> grades;
    QStringList pedidosPasta;
    // Empty stands for a cancelled chooser, which is also the state a test starts with.
    QString pastaEscolhida;
    QString pagina;
    bool fechada = false;
};

// Holds one engine on a fake view and a real connection. The engine is built in SetUp but
// FormCreate is left to each test, so a test can first insert the rows that it should find.
class ParametrosNFe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        // UPDATE OR INSERT works whether or not branch 01 is already there. Regime S with no
        // sub-limit excess is the starting point that the first test expects to see as CRT 1.
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO, "
                       "EXCESSO_SUBLIMITE_REC_BRUTA) VALUES ('01', 'MATRIZ', 'SP', 'S', 0) MATCHING (CODEMPRESA)");
        // Only states inserted here count on being registered: SP is the branch's own, MG serves
        // the change of state, and the checks use XX as a state that is not found.
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18)");
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('MG', 18, 18)");
        motor = std::make_unique<TParametrosNFe>(visao, cn.get(), u"01"_s);
    }
    // Takes things down in the reverse order of their making: the engine, which was given the raw
    // connection pointer, goes before the shared instance and the parameters' connection.
    void TearDown() override
    {
        motor.reset();
        TConexao::destruirInstancia();
        parametros.reset();
    }
    // Trimming removes the blanks that fixed-width CHAR columns are padded with, so results
    // compare equal to plain literals.
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    int inteiro(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Arguments are state, service type and environment, in that order, with the layout version
    // fixed at 4.00. For example, url("SP", "1", "2") reads the status address of the environment
    // at radio index 1.
    QString url(const char* Uf, const char* Tipo, const char* Amb) const
    {
        return texto(u"SELECT URLWS FROM PARANFEWS WHERE UFWS = '%1' AND TIPOWS = '%2' AND TIPOAMB = '%3' "
                     u"AND VERSAOXML = '4.00'"_s.arg(QLatin1String(Uf), QLatin1String(Tipo), QLatin1String(Amb)));
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    VisaoParametrosNFeFalsa visao;
    // Declared after the view it works on, so it would also be destroyed before it.
    std::unique_ptr<TParametrosNFe> motor;
};

TEST_F(ParametrosNFe, UmaFilialSemLinhaComecaDosPadroesEOkInsereALinha)
{
    motor->FormCreate();
    // The path comes with its trailing separator, which is why the expected folders are formed by
    // plain concatenation.
    const QString programa = plataforma::pastaPrograma();
    EXPECT_EQ(visao.pagina, u"TabGeral"_s);
    // The environment gets no default: the user has to choose one, and OK refuses to save until
    // then.
    EXPECT_EQ(visao.Indice(u"rgAmbiente"_s), -1);
    EXPECT_EQ(visao.Itens(u"CmbVersaoLayout"_s), QStringList{u"4.00"_s});
    EXPECT_EQ(visao.Texto(u"CmbVersaoLayout"_s), u"4.00"_s);
    EXPECT_EQ(visao.Texto(u"EdtUFWS"_s), u"SP"_s);
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXML"_s), programa + u"NFe"_s);
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXSD"_s), programa + u"NFe/Schemas"_s);
    // A Simples branch under its sub-limit: CRT 1.
    EXPECT_EQ(visao.Texto(u"CmbCRT"_s), u"1 - Simples Nacional"_s);
    EXPECT_EQ(visao.Itens(u"CmbCRT"_s).size(), 3);
    // Check boxes are read and written through the view as the texts S and N, not as booleans.
    for (const char* caixa : {"ChkEnvioSincrono", "ChkCertificadoA3", "ChkGerarVencPdv"})
        EXPECT_EQ(visao.Texto(QString::fromLatin1(caixa)), u"N"_s) << caixa;
    // The services' rows, empty and closed until an environment is chosen.
    const QList<QStringList> linhas = visao.Grade(u"GradeServicos"_s);
    // An assertion that ends the test here, because the next lines index rows 0 and 6.
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0], (QStringList{u"Status do serviço"_s, QString()}));
    EXPECT_EQ(linhas[6][0], u"Consulta pública da NF-e"_s);
    EXPECT_FALSE(visao.Habilitado(u"GradeServicos"_s));

    // The stored environment is the index plus one: index 1 is saved as "2" and index 0 as "1".
    // Setting the index on the fake raises no event, so the test calls ChaveServicosMudou itself,
    // as it does after each change of state or environment.
    visao.DefinirIndice(u"rgAmbiente"_s, 1);
    motor->ChaveServicosMudou();
    EXPECT_TRUE(visao.Habilitado(u"GradeServicos"_s));
    visao.digitarEndereco(u"1"_s, u"https://homologacao.sefaz.sp.gov.br/ws/NFeStatusServico4.asmx"_s);
    visao.digitarEndereco(u"2"_s, u"  https://homologacao.sefaz.sp.gov.br/ws/NFeAutorizacao4.asmx "_s);
    visao.DefinirTexto(u"ChkEnvioSincrono"_s, u"S"_s);
    visao.DefinirTexto(u"ChkGerarVencPdv"_s, u"S"_s);
    // The folder must be missing beforehand, otherwise finding it after OK would not show that the
    // save created it.
    ASSERT_FALSE(QDir(programa + u"NFe"_s).exists());
    motor->BtOkClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados gravados com sucesso."_s));
    EXPECT_TRUE(visao.fechada);
    EXPECT_TRUE(QDir(programa + u"NFe"_s).exists());
    EXPECT_TRUE(QDir(programa + u"NFe/Schemas"_s).exists());
    const auto p = TParanfeDao(cn.get()).Busca(u"01"_s);
    EXPECT_EQ(p->GetCodempresa(), u"01"_s);
    EXPECT_EQ(p->GetTipoambiente(), u"2"_s);
    EXPECT_EQ(p->GetUfws(), u"SP"_s);
    // The single version chosen on the screen fills all ten version columns.
    for (const QString& versao :
         {p->GetVersaolayout(), p->GetVersaocabecxml(), p->GetVersaodadoscabecxml(), p->GetVersaoenvilotexml(),
          p->GetVersaoproclotexml(), p->GetVersaoprocdistxml(), p->GetVersaoconssitxml(), p->GetVersaoinutxml(),
          p->GetVersaocancxml(), p->GetVersaocontigxml()})
        EXPECT_EQ(versao, u"4.00"_s);
    EXPECT_EQ(p->GetPortalfiscal(), u"http://www.portalfiscal.inf.br/nfe"_s);
    EXPECT_FALSE(p->GetVersaoapl().trimmed().isEmpty());
    EXPECT_EQ(p->GetDiretorioxml(), programa + u"NFe"_s);
    // Only the leading digit of the list entry "1 - Simples Nacional" is stored.
    EXPECT_EQ(p->GetCodregtribut(), u"1"_s);
    // Synchronous sending is stored as the number 1 or 0, unlike the other two check boxes, which
    // keep S or N.
    EXPECT_EQ(p->GetUsaenviosincrono(), 1);
    EXPECT_EQ(p->GetCertificadoa3(), u"N"_s);
    EXPECT_EQ(p->GetGerarvencpdv(), u"S"_s);
    // The columns the screen leaves take the table's defaults.
    EXPECT_EQ(p->GetContingencia(), u"N"_s);
    EXPECT_EQ(p->GetImprimevencimentosdanfe(), u"3"_s);
    EXPECT_EQ(p->GetAtualizouxsd(), u"N"_s);

    EXPECT_EQ(url("SP", "1", "2"), u"https://homologacao.sefaz.sp.gov.br/ws/NFeStatusServico4.asmx"_s);
    EXPECT_EQ(url("SP", "2", "2"), u"https://homologacao.sefaz.sp.gov.br/ws/NFeAutorizacao4.asmx"_s);
    // An empty row is not stored.
    EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFEWS"_s), 2);

    // The readers see the new row: the branch issues NF-e, and its regime
    // does not conflict with the branch register's.
    SessaoDeTeste sessao(u"01"_s);
    EXPECT_TRUE(configuracoesFiscais::FUtilizaNFe(cn.get()));
    EXPECT_FALSE(tributosFilial::FRegimeConflitaNFe(cn.get(), u"01"_s));
    EXPECT_EQ(TParametrosBO::get(cn.get())->RetornaURLWebServiceNFe(u"SP"_s, u"2"_s, u"2"_s, u"4.00"_s),
              u"https://homologacao.sefaz.sp.gov.br/ws/NFeAutorizacao4.asmx"_s);
}

TEST_F(ParametrosNFe, ALinhaGravadaCarregaEAsMudancasAtualizam)
{
    // Replaces the Simples regime from SetUp, to go with the CRT 3 stored below.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'R' WHERE CODEMPRESA = '01'");
    // The values differ from the defaults seen in the first test, so a default shown in place of a
    // stored value would be noticed. LOG and DANFEPAISAGEM are set so the last query can show that
    // the save leaves them alone.
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, UFWS, VERSAOLAYOUT, DIRETORIOXML, DIRETORIOXSD, "
                   "CODREGTRIBUT, USAENVIOSINCRONO, CERTIFICADOA3, GERARVENCPDV, LOG, DANFEPAISAGEM) "
                   "VALUES ('01', '1', 'SP', '4.00', '/srv/nfe/xml/', '', '3', 1, 'S', 'S', 'S', 'S')");
    // The three rows differ in state or environment only, all for service type 1, so showing the
    // wrong row for a choice gives a different address.
    banco.executar("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                   "VALUES ('SP', '1', '1', '4.00', 'https://nfe.sp/status')");
    banco.executar("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                   "VALUES ('SP', '1', '2', '4.00', 'https://homolog.sp/status')");
    banco.executar("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                   "VALUES ('MG', '1', '2', '4.00', 'https://homolog.mg/status')");
    const QString xml = plataforma::pastaPrograma() + u"xml"_s;
    motor->FormCreate();
    EXPECT_EQ(visao.Indice(u"rgAmbiente"_s), 0);
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXML"_s), u"/srv/nfe/xml/"_s);
    // An empty stored folder stays empty; the program's default folder is offered only to a branch
    // without a row.
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXSD"_s), QString());
    EXPECT_EQ(visao.Texto(u"CmbCRT"_s), u"3 - Regime Normal"_s);
    EXPECT_EQ(visao.Texto(u"ChkEnvioSincrono"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"ChkCertificadoA3"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"ChkGerarVencPdv"_s), u"S"_s);
    EXPECT_TRUE(visao.Habilitado(u"GradeServicos"_s));
    EXPECT_EQ(visao.endereco(u"1"_s), u"https://nfe.sp/status"_s);

    // What is typed for one choice comes back when the choice does; another
    // state shows its own rows.
    visao.digitarEndereco(u"2"_s, u"https://nfe.sp/autorizacao"_s);
    visao.DefinirIndice(u"rgAmbiente"_s, 1);
    // By now the view already shows the new environment while the grid still holds the rows of the
    // old one. The engine has to file those rows under the previous choice before refilling, or
    // the address typed for type 2 would land in the wrong environment.
    motor->ChaveServicosMudou();
    EXPECT_EQ(visao.endereco(u"1"_s), u"https://homolog.sp/status"_s);
    EXPECT_EQ(visao.endereco(u"2"_s), QString());
    // Typed in lower case, yet the row stored under MG is found.
    visao.DefinirTexto(u"EdtUFWS"_s, u"mg"_s);
    motor->ChaveServicosMudou();
    EXPECT_EQ(visao.endereco(u"1"_s), u"https://homolog.mg/status"_s);
    // State and environment both change before one call, so the choice goes straight from MG with
    // "2" to SP with "1".
    visao.DefinirTexto(u"EdtUFWS"_s, u"SP"_s);
    visao.DefinirIndice(u"rgAmbiente"_s, 0);
    motor->ChaveServicosMudou();
    // This address has not been saved yet, so it can only come from what the engine remembered.
    EXPECT_EQ(visao.endereco(u"2"_s), u"https://nfe.sp/autorizacao"_s);

    // The folder chooser starts at the folder typed and keeps none of its
    // trailing separator; a cancelled choice changes nothing.
    visao.pastaEscolhida = xml + u"/"_s;
    motor->BtDiretorioXMLClick();
    EXPECT_THAT(visao.pedidosPasta, ElementsAre(u"Selecione a pasta dos arquivos XML. | /srv/nfe/xml/"_s));
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXML"_s), xml);
    visao.pastaEscolhida.clear();
    motor->BtDiretorioXSDClick();
    EXPECT_EQ(visao.Texto(u"EdtDiretorioXSD"_s), QString());

    visao.digitarEndereco(u"1"_s, u"https://nfe.sp/status4"_s);
    // Index 1 is the second CRT entry, saved as code 2.
    visao.DefinirIndice(u"CmbCRT"_s, 1);
    visao.DefinirTexto(u"ChkCertificadoA3"_s, u"N"_s);
    visao.DefinirTexto(u"ChkEnvioSincrono"_s, u"N"_s);
    // The schema folder is still empty here and the save goes through, so only the XML folder is
    // required.
    motor->BtOkClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados gravados com sucesso."_s));
    // The columns are joined in one string: environment 1, the folder, CRT 2, certificate N,
    // synchronous 0, then S and S for the two untouched columns. In SQL a null in any of them
    // would make the whole result null, so the comparison also catches a lost value.
    EXPECT_EQ(texto(u"SELECT TIPOAMBIENTE || DIRETORIOXML || CODREGTRIBUT || CERTIFICADOA3 || USAENVIOSINCRONO || "
                    u"LOG || DANFEPAISAGEM FROM PARANFE WHERE CODEMPRESA = '01'"_s),
              u"1"_s + xml + u"2N0SS"_s);
    // Still one row: the save updated the existing one and did not add a second.
    EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFE"_s), 1);
    EXPECT_EQ(url("SP", "1", "1"), u"https://nfe.sp/status4"_s);
    EXPECT_EQ(url("SP", "2", "1"), u"https://nfe.sp/autorizacao"_s);
    // Only the choice saved is written: the other rows stay as they were.
    EXPECT_EQ(url("SP", "1", "2"), u"https://homolog.sp/status"_s);
    // Three rows were there, the type 1 address was updated in place and the type 2 address was
    // inserted, which makes four.
    EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFEWS"_s), 4);
}

TEST_F(ParametrosNFe, AsConferenciasImpedemAGravacao)
{
    // A plain file at this path makes it impossible to create a folder below it, which provokes
    // the last case without touching permissions.
    const QString arquivo = plataforma::pastaPrograma() + u"arquivo"_s;
    {
        // The inner block closes the file when it ends; only its existence matters.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        const char* nome;
        // Spoils one thing in a form that would otherwise be saved. It is a std::function because
        // the last case captures the file's path.
        std::function<void(VisaoParametrosNFeFalsa&)> preparar;
        QString mensagem;
        QString pagina;
        QString foco;
    };
    const Caso casos[] = {
        {"sem ambiente", [](VisaoParametrosNFeFalsa& v) { v.DefinirIndice(u"rgAmbiente"_s, -1); },
         u"Informe o ambiente da NF-e."_s, u"TabGeral"_s, u"rgAmbiente"_s},
        {"estado não cadastrado", [](VisaoParametrosNFeFalsa& v) { v.DefinirTexto(u"EdtUFWS"_s, u"XX"_s); },
         u"Estado dos web services não cadastrado."_s, u"TabGeral"_s, u"EdtUFWS"_s},
        {"estado vazio", [](VisaoParametrosNFeFalsa& v) { v.DefinirTexto(u"EdtUFWS"_s, u" "_s); },
         u"Estado dos web services não cadastrado."_s, u"TabGeral"_s, u"EdtUFWS"_s},
        {"sem pasta XML", [](VisaoParametrosNFeFalsa& v) { v.DefinirTexto(u"EdtDiretorioXML"_s, u"  "_s); },
         u"Informe a pasta dos arquivos XML."_s, u"TabGeral"_s, u"EdtDiretorioXML"_s},
        {"endereço sem https", [](VisaoParametrosNFeFalsa& v) { v.digitarEndereco(u"5"_s, u"http://nfe.sp/inut"_s); },
         u"O endereço do serviço \"Inutilização\" deve começar com https://."_s, u"TabWebServices"_s,
         u"GradeServicos"_s},
        {"pasta que não se cria",
         [arquivo](VisaoParametrosNFeFalsa& v) { v.DefinirTexto(u"EdtDiretorioXML"_s, arquivo + u"/xml"_s); },
         u"Não foi possível criar a pasta %1/xml."_s.arg(arquivo), u"TabGeral"_s, u"EdtDiretorioXML"_s},
    };
    // Each case gets its own view and engine, so nothing typed or remembered in one reaches the
    // next; the fixture's own pair is not used.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VisaoParametrosNFeFalsa v;
        TParametrosNFe m(v, cn.get(), u"01"_s);
        m.FormCreate();
        v.DefinirIndice(u"rgAmbiente"_s, 1);
        m.ChaveServicosMudou();
        // A valid address gives the save something to write, so the empty PARANFEWS below shows
        // that it was stopped and not that there was nothing to store.
        v.digitarEndereco(u"1"_s, u"https://nfe.sp/status"_s);
        // Runs last so that it overrides the valid values. ChaveServicosMudou is not called again,
        // so OK has to read the controls as they stand.
        c.preparar(v);
        // The recorder of messages is shared by the cases and would otherwise still hold the
        // previous case's text.
        dialogos.limpar();
        m.BtOkClick();
        // Exactly one message is expected: the save ends at the first check that fails.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(v.pagina, c.pagina);
        EXPECT_EQ(v.foco, c.foco);
        EXPECT_FALSE(v.fechada);
        EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFE"_s), 0);
        EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFEWS"_s), 0);
    }
}

TEST_F(ParametrosNFe, UmaFalhaNosEnderecosDesfazALinha)
{
    // The exception has to exist before the trigger that raises it. From then on every insert into
    // PARANFEWS fails, while PARANFE itself can still be written.
    banco.executar("CREATE EXCEPTION E_PARANFEWS_TESTE 'enderecos indisponiveis'");
    banco.executar("CREATE TRIGGER T_PARANFEWS_TESTE FOR PARANFEWS BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_PARANFEWS_TESTE; END");
    motor->FormCreate();
    visao.DefinirIndice(u"rgAmbiente"_s, 1);
    motor->ChaveServicosMudou();
    // Without a typed address there would be no insert into PARANFEWS and the trigger would never
    // fire.
    visao.digitarEndereco(u"1"_s, u"https://nfe.sp/status"_s);
    motor->BtOkClick();

    // Ends the test if there is no message, since the next lines read the first one.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro durante a gravação:\r"_s)) << dialogos.textos()[0].toStdString();
    EXPECT_TRUE(dialogos.textos()[0].contains(u"enderecos indisponiveis"_s));
    EXPECT_FALSE(visao.fechada);
    // No parameter row remains after the failed address, as both belong to one transaction.
    EXPECT_EQ(inteiro(u"SELECT COUNT(*) FROM PARANFE"_s), 0);
    SessaoDeTeste sessao(u"01"_s);
    // The reader agrees with the table: with no row left, the branch does not count as issuing
    // NF-e, the opposite of the result after a good save.
    EXPECT_FALSE(configuracoesFiscais::FUtilizaNFe(cn.get()));
}

}  // namespace teste_registers_settings_parametros_nfe_test
