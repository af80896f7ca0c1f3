// The customer record without the window, on a real database: a stored
// customer shown and copied back comes out as it was stored, the conversions
// of the copy, the person type and dates as shown, a stored 99 regime kept,
// the e-mail rules and the registration sheet.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/consultas_clientes.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/registro_cliente.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QDate>
#include <QDateTime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace teste_registers_customers_registro_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the window's actions. Most calls do nothing or give a neutral answer; the fake
// records how often the permission check ran and which document mask was asked for, and the tests
// read those two back.
class PortaFalsa : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override { ++permissoes; }
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool Cnpj) override { cnpj = Cnpj; }
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return true; }

    int permissoes = 0;
    // Empty until a mask is requested, so comparing it with true or false also fails when the
    // record never asked for one.
    std::optional<bool> cnpj;
};

// Keeps combo keys, item indexes and bold flags in memory by control name. Tests read what the
// record set, and can change an index between showing and copying, as a user choosing another item
// would.
class PortaRegistroFalsa : public IPortaRegistroCliente {
public:
    void DefinirChave(const QString& Combo, const QString& Chave) override { chaves[Combo] = Chave; }
    // A combo never touched answers -1, the same index the record uses for no selected item.
    int IndiceItem(const QString& Combo) const override { return indices.value(Combo, -1); }
    void DefinirIndiceItem(const QString& Combo, int Indice) override { indices[Combo] = Indice; }
    void DefinirNegrito(const QString& Rotulo, bool Negrito) override { negritos[Rotulo] = Negrito; }

    QHash<QString, QString> chaves;
    QHash<QString, int> indices;
    QHash<QString, bool> negritos;
};

// A customer with every column the register shows.
QVariantHash clienteCompleto()
{
    // The same hash is inserted and later used as the expected result, so values are in stored
    // form: documents, telephones and postal codes as bare digits. ENDERECO, ENDERECOCOB,
    // ENDERECOENT and ENDERECOPR all differ, so an address copied to the wrong group would show.
    QVariantHash c = {
        {u"CODCLIENTE"_s, u"01000007"_s},      {u"NOME"_s, u"MARIA DA SILVA"_s},
        {u"NOMEFANTASIA"_s, u"LOJA MARIA"_s},   {u"PESSOA_FJ"_s, u"J"_s},
        {u"CGCCPF"_s, u"11222333000181"_s},     {u"INSCEST"_s, u"110042490114"_s},
        {u"INSCMUNICIPAL"_s, u"998877"_s},      {u"DOCUMENTOESTRANGEIRO"_s, u"P1234567"_s},
        {u"TIPOCLIENTE"_s, u"2"_s},             {u"DT_CADASTRO"_s, QDate(2024, 3, 5)},
        {u"DT_VALCAD"_s, QDate(2027, 3, 5)},    {u"DT_NASCIMENTO"_s, QDate(1980, 7, 15)},
        {u"ENDERECO"_s, u"RUA DAS FLORES"_s},   {u"NUMERO"_s, u"12A"_s},
        {u"COMPLEMENTO"_s, u"SALA 3"_s},        {u"BAIRRO"_s, u"CENTRO"_s},
        {u"ESTADO"_s, u"SP"_s},                 {u"CODCIDADE"_s, u"50308"_s},
        {u"CEP"_s, u"01310100"_s},              {u"FONE"_s, u"1132345678"_s},
        {u"FAX"_s, u"1132345679"_s},            {u"PREFIXCELULAR"_s, u"11"_s},
        {u"CELULAR"_s, u"987654321"_s},         {u"CODOPCEL"_s, u"003"_s},
        {u"CONTATO"_s, u"JOSE"_s},              {u"EMAIL"_s, u"maria@loja.com.br"_s},
        {u"LIMITECREDITO"_s, 1500.5},           {u"CLIBLOQUEADO"_s, u"S"_s},
        {u"ATIVO"_s, u"N"_s},                   {u"CONTRIBUINTEICMS"_s, 1},
        {u"PROTESTARCLIENTE"_s, u"S"_s},        {u"PRAZOPROTESTO"_s, 5},
        {u"OPTANTESIMPLES"_s, u"S"_s},          {u"CODPAIS"_s, u"1058"_s},
        {u"CODCLASCLI"_s, u"001"_s},            {u"CODSEGMENTO"_s, u"002"_s},
        {u"CODVENDEND1"_s, u"0003"_s},          {u"CODVENDEND2LANDIX"_s, u"0004"_s},
        {u"CODTRANSPT"_s, u"0005"_s},           {u"CODPRAZO"_s, u"006"_s},
        {u"CODTVENDA"_s, u"07"_s},              {u"CODROTA"_s, u"008"_s},
        {u"CODFORNEC"_s, u"000010"_s},          {u"HOMEPAGE"_s, u"www.loja.com.br"_s},
        {u"OBSERVACAO"_s, u"BOM PAGADOR"_s},    {u"CARENCIADEBITOPDV"_s, 3},
        {u"OUTRASDESPESASNF"_s, 2.5},           {u"RETEMPISCONFIS"_s, u"S"_s},
        {u"RETEMISS"_s, u"N"_s},                {u"ALIQIRRF"_s, 1.5},
        {u"ALIQIRRFPROD"_s, 1},                 {u"INSCRICAOSUFRAMA"_s, u"100000002"_s},
        {u"TPOPADRAOPREVENDA"_s, u"051"_s},     {u"CARACTERISTICA_TRIBUTARIA"_s, 5},
        {u"REGIMETRIBUTARIO"_s, 2},             {u"DETALHE_REGIME"_s, 2},
        {u"PRAZOPGTOLIBERADO"_s, u"001/005/"_s}, {u"FORMAPGTOLIBERADO"_s, u"01/03/"_s},
        {u"GRUPOSPRODUTO"_s, u"010;020"_s},     {u"ENDERECOCOB"_s, u"AV PAULISTA"_s},
        {u"NUMEROCOB"_s, u"1000"_s},            {u"COMPLEMENTOCOB"_s, u"ANDAR 5"_s},
        {u"BAIRROCOB"_s, u"BELA VISTA"_s},      {u"ESTADOCOB"_s, u"SP"_s},
        {u"CODCIDADECOB"_s, u"50308"_s},        {u"CEPCOB"_s, u"01311000"_s},
        {u"ENDERECOENT"_s, u"RUA DO PORTO"_s},  {u"NUMEROENT"_s, u"S/N"_s},
        {u"COMPLEMENTOENT"_s, u"GALPAO"_s},     {u"BAIRROENT"_s, u"CAIS"_s},
        {u"ESTADOENT"_s, u"SP"_s},              {u"CODCIDADEENT"_s, u"50308"_s},
        {u"CEPENT"_s, u"11010000"_s},           {u"REVENDAGROTOXICO"_s, u"S"_s},
        {u"ENDERECOPR"_s, u"SITIO BOA VISTA"_s}, {u"BAIRROPR"_s, u"ZONA RURAL"_s},
        {u"ESTADOPR"_s, u"MG"_s},               {u"CODCIDADEPR"_s, u"31000"_s},
        {u"CEPPR"_s, u"37500000"_s},            {u"NOMEPROP"_s, u"FAZENDA SANTA RITA"_s},
        {u"ESTADOPROP"_s, u"MG"_s},             {u"CODCIDADEPROP"_s, u"31001"_s},
        {u"MALADIRETAELETR"_s, u"S"_s},         {u"CODREPRESENTANTE"_s, u"0009"_s},
        {u"TIPOVENDA"_s, 1},
    };
    // Each free field gets its own text, from LIVRE 1 to LIVRE 10, so swapped fields would be
    // noticed.
    for (int i = 1; i <= 10; ++i)
        c.insert(u"CAMPOLIVRE"_s + QString::number(i), u"LIVRE "_s + QString::number(i));
    return c;
}

// Inserts one row from a hash of column names to values. Table and column names go into the
// statement as they are, while the values are bound as parameters, so quotes in them need no
// doubling. The hash must hold at least one column, or the statement would have empty lists.
void insere(TCustomConnection* Conexao, const QString& Tabela, const QVariantHash& Linha)
{
    // The keys are taken once and used for both the column list and the parameters. A hash has no
    // fixed order, but the two lists still match.
    QStringList colunas = Linha.keys();
    QStringList parametros;
    db::ValoresSql valores;
    for (const QString& c : colunas) {
        parametros << u':' + c;
        valores.append({c, Linha.value(c)});
    }
    db::ExecutarSql(Conexao,
                    u"INSERT INTO "_s + Tabela + u" ("_s + colunas.join(u", "_s) + u") VALUES ("_s +
                        parametros.join(u", "_s) + u")"_s,
                    valores);
}

// A value as the database and the copy compare: dates by day, numbers by
// value, texts without trailing blanks, NULL as empty.
QString comparavel(const QVariant& V)
{
    // An invalid QVariant is null as well, so a column missing from a hash compares equal to a
    // NULL one. Tests that care about the difference check contains first.
    if (V.isNull())
        return {};
    if (V.typeId() == QMetaType::QDate)
        return V.toDate().toString(Qt::ISODate);
    // A date may come back from the database with a time part; cutting it to the day lets it equal
    // the plain QDate that was inserted.
    if (V.typeId() == QMetaType::QDateTime)
        return V.toDateTime().date().toString(Qt::ISODate);
    QString t = V.toString();
    // Fixed-width character columns come back padded with blanks, which are not part of the value.
    while (t.endsWith(u' '))
        t.chop(1);
    bool ok = false;
    // The copy may hold a number where the test has text, or the reverse: TIPOCLIENTE "2" and 2
    // both become 2.0000. Codes made of digits are compared by value in the same way, so leading
    // zeros do not count. Empty text does not convert and stays empty.
    const double d = t.toDouble(&ok);
    return ok ? QString::number(d, 'f', 4) : t;
}

// Holds the collaborators of TRegistroCliente, with fakes for the screen and the ports and real
// checkers on the test database. A test sets estado.Opcao, makes a record, calls PMostraDados to
// fill visao, may change some texts, and calls PGravaDados to collect the columns.
class Registro : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base goes first because it provides cn, which the checkers below receive. That is
        // also why they are optional members filled here and not built with the fixture.
        TesteComConexao::SetUp();
        // The parameters are a shared instance that outlives a test. Dropping it here and in
        // TearDown keeps values read from one test's database out of another's.
        TParametrosBO::destruirInstancia();
        // Branch 01 is the one the tests use for their own rows, such as the COMPCLIENTE account.
        ValoresLogin().FilialLogada = u"01"_s;
        campos.emplace(visao, estado, porta, cn.get());
        fiscais.emplace(visao, estado, cn.get());
        contatos.emplace(cn.get());
        contas.emplace(cn.get());
    }
    void TearDown() override
    {
        // Done before the base TearDown, so the parameters do not outlast this test's connection.
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    // Every call gives a new record on the current cn, while the screen, state and ports stay
    // those of the fixture. What one record showed is therefore still on the screen for the next.
    TRegistroCliente registro()
    {
        return TRegistroCliente(visao, estado, porta, portaRegistro, cn.get(), *campos, *fiscais, *contatos, *contas);
    }
    // A control never written reads as empty, and reading does not create it. The overload below
    // stands for the user typing.
    QString texto(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }
    void texto(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }

    SessaoDeTeste sessao{u"01"_s};
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaFalsa porta;
    PortaRegistroFalsa portaRegistro;
    std::optional<TChecagensCamposCliente> campos;
    std::optional<TChecagensFiscaisCliente> fiscais;
    std::optional<TContatosCliente> contatos;
    std::optional<TContasFiliaisCliente> contas;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(Registro, ClienteMostradoECopiadoVoltaComoEstavaGravado)
{
    banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    // The rows from here on give names to codes held in clienteCompleto: operation 051, tax
    // profile 5 and city 50308. Account 110 is tied to the customer and branch through
    // COMPCLIENTE.
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, DEVCMP) "
                   "VALUES ('051', '5102', 'VENDA DENTRO', '1', 'S', 'N', 'N')");
    // Code order and description order are opposite: 4 is PERFIL B and 5 is PERFIL A. Matching by
    // position in a sorted list instead of by code would show the wrong profile.
    banco.executar("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (4, 'PERFIL B')");
    banco.executar("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (5, 'PERFIL A')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')");
    banco.executar("INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('01', '01000007', 110)");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE) VALUES ('50308', 'SP', 'SAO PAULO')");
    const QVariantHash cliente = clienteCompleto();
    insere(cn.get(), u"CLIENTE"_s, cliente);
    const QVariantHash complemento = {
        {u"CODCLIENTE"_s, u"01000007"_s},    {u"USUARIO"_s, u"GERENTE"_s},       {u"DATA_LIB"_s, QDate(2025, 1, 2)},
        {u"ENDERECONFE"_s, u"RUA NFE"_s},     {u"NUMERONFE"_s, u"45"_s},          {u"COMPLEMENTONFE"_s, u"FUNDOS"_s},
        {u"BAIRRONFE"_s, u"CENTRO"_s},        {u"ESTADONFE"_s, u"SP"_s},          {u"CODCIDADENFE"_s, u"50308"_s},
        {u"CEPNFE"_s, u"01310200"_s}};
    insere(cn.get(), u"COMPCLIE"_s, complemento);

    estado.Opcao = u"A"_s;
    auto r = registro();
    // With this off the copy leaves CODPAIS out, and the comparison of every column below would
    // fail.
    r.UtilizaNFeNFSe = true;
    // Given with seven digits on purpose: the record completes it to the stored 01000007.
    r.CodigoMostrar = u"1000007"_s;
    r.PMostraDados();

    // What the screen shows.
    EXPECT_EQ(texto("CodCliente"), u"01000007"_s);
    // The combined label appears because the customer is both blocked (CLIBLOQUEADO S) and
    // inactive (ATIVO N).
    EXPECT_EQ(texto("Ativo"), u"(Bloq./Desat.)"_s);
    EXPECT_EQ(texto("Usuario"), u"Usuário responsável:  GERENTE - 02/01/2025"_s);
    EXPECT_EQ(texto("CodTipoPes"), u"J"_s);
    EXPECT_EQ(porta.cnpj, true);
    EXPECT_EQ(texto("LimiteCredito"), u"1.500,50"_s);
    EXPECT_EQ(texto("Dt_Nascimento"), u"15/07/1980"_s);
    EXPECT_EQ(texto("MostraTipoCliente"), u"2 - EPP"_s);
    // The screen shows descriptions where the table holds codes: profile 5 is PERFIL A, regime 2
    // is REGIME NORMAL and detail 2 is LUCRO PRESUMIDO. The copy has to turn them back into the
    // same codes.
    EXPECT_EQ(texto("cmbCaracTrib"), u"PERFIL A"_s);
    EXPECT_EQ(texto("cmbRegime"), u"REGIME NORMAL"_s);
    EXPECT_EQ(texto("cmbDetalhe"), u"LUCRO PRESUMIDO"_s);
    EXPECT_EQ(texto("CtCtBred"), u"110"_s);
    EXPECT_EQ(texto("edtTPOPadraoPrevenda"), u"051"_s);
    EXPECT_EQ(texto("MostraCidade"), u"SAO PAULO"_s);
    EXPECT_EQ(texto("cmbMostraCidadeNfe"), u"SAO PAULO"_s);
    // The screen field is the opposite of the column: ATIVO N is shown as Desativado S, in red.
    EXPECT_EQ(texto("Desativado"), u"S"_s);
    EXPECT_EQ(visao.cores.value(u"Desativado"_s), QColor(Qt::red));
    // These combos are set by key and not by text: 001 comes from CODCLASCLI and 003 from
    // CODOPCEL.
    EXPECT_EQ(portaRegistro.chaves.value(u"MostraStatus"_s), u"001"_s);
    EXPECT_EQ(portaRegistro.chaves.value(u"MostraOpCel"_s), u"003"_s);
    EXPECT_EQ(r.CepCobMostrado, u"01311000"_s);
    EXPECT_EQ(r.CepNfeMostrado, u"01310200"_s);
    // Moving to another customer is closed during an alteration; the consultation test below finds
    // the same button enabled.
    EXPECT_FALSE(visao.Habilitado(u"BtProximo"_s));
    EXPECT_TRUE(visao.Habilitado(u"btFichaCadastral"_s));

    // The copy writes every column back as it was.
    TDadosCadClie dados;
    // Nothing was typed since the display, so any difference below comes from showing or copying.
    // PGravaDados fills the two hashes of dados, one for CLIENTE and one for COMPCLIE, which are
    // compared with what was inserted.
    r.PGravaDados(dados);
    for (auto i = cliente.cbegin(); i != cliente.cend(); ++i) {
        SCOPED_TRACE(i.key().toStdString());
        // A missing column would read as null and pass for an empty one, so its presence is
        // required before the values are compared.
        ASSERT_TRUE(dados.Cliente.contains(i.key()));
        EXPECT_EQ(comparavel(dados.Cliente.value(i.key())), comparavel(i.value()));
    }
    for (auto i = complemento.cbegin(); i != complemento.cend(); ++i) {
        SCOPED_TRACE(i.key().toStdString());
        // The responsible user and release date are shown in the label but not copied back, so
        // saving a customer does not overwrite them.
        if (i.key() == u"USUARIO"_s || i.key() == u"DATA_LIB"_s)
            EXPECT_FALSE(dados.Compclie.contains(i.key()));
        else
            EXPECT_EQ(comparavel(dados.Compclie.value(i.key())), comparavel(i.value()));
    }
    // An alteration leaves the columns of an inclusion alone.
    EXPECT_FALSE(dados.Cliente.contains(u"CTCTBRED"_s));
    EXPECT_FALSE(dados.Cliente.contains(u"DT_PRIMVENDA"_s));
}

TEST_F(Registro, CopiaConverteOsCamposComoOCadastroGrava)
{
    struct Caso {
        const char* controle;
        QString texto;
        const char* coluna;
        QVariant esperado;  // an invalid QVariant: the column is not written
    };
    const QVariant nulo;
    // Each case types one control and looks at one column. Names go to upper case and home pages
    // to lower, while an e-mail is trimmed and keeps its case. Masks are removed: 111.444.777-35
    // becomes 11144477735. Amounts use the Brazilian format, so 1.500,50 is 1500.5, text that is
    // no number gives 0, and 3,9 days are cut to 3.
    const Caso casos[] = {
        {"Nome", u"maria souza"_s, "NOME", u"MARIA SOUZA"_s},
        {"HomePage", u"WWW.LOJA.COM"_s, "HOMEPAGE", u"www.loja.com"_s},
        {"EMail", u" Maria@Loja.com "_s, "EMAIL", u"Maria@Loja.com"_s},
        {"CGCCPF", u"111.444.777-35"_s, "CGCCPF", u"11144477735"_s},
        {"CGCCPF", u"11.222.333/0001-81"_s, "CGCCPF", u"11222333000181"_s},
        {"Fone", u" (11) 3234-5678 "_s, "FONE", u"1132345678"_s},
        {"Fax", u"(11) 3234-5679"_s, "FAX", u"1132345679"_s},
        {"Cep", u"01310-100"_s, "CEP", u"01310100"_s},
        {"CodOpCel", u"  "_s, "CODOPCEL", u"null"_s},
        {"CodOpCel", u"003"_s, "CODOPCEL", u"003"_s},
        {"TipoCliente", u""_s, "TIPOCLIENTE", u"null"_s},
        {"TipoCliente", u"3"_s, "TIPOCLIENTE", 3},
        {"Dt_Cadastro", u"05/03/2024"_s, "DT_CADASTRO", QDate(2024, 3, 5)},
        {"Dt_ValCad", u"  /  /    "_s, "DT_VALCAD", u"null"_s},
        {"Dt_Nascimento", u""_s, "DT_NASCIMENTO", u"null"_s},
        {"Dt_Nascimento", u"  /  /    "_s, "DT_NASCIMENTO", u"null"_s},
        {"Dt_Nascimento", u"15/07/1980"_s, "DT_NASCIMENTO", QDate(1980, 7, 15)},
        {"LimiteCredito", u"1.500,50"_s, "LIMITECREDITO", 1500.5},
        {"LimiteCredito", u"abc"_s, "LIMITECREDITO", 0.0},
        {"CarenciaDebitoPDV", u"3,9"_s, "CARENCIADEBITOPDV", 3},
        {"Desativado", u"S"_s, "ATIVO", u"N"_s},
        {"Desativado", u"N"_s, "ATIVO", u"S"_s},
        {"ContribuinteICMS", u"S"_s, "CONTRIBUINTEICMS", 1},
        {"ContribuinteICMS", u"N"_s, "CONTRIBUINTEICMS", 0},
        {"ckRevendedor", u""_s, "REVENDAGROTOXICO", u"N"_s},
        {"cmbCaracTrib", u" "_s, "CARACTERISTICA_TRIBUTARIA", 99},
        {"cmbCaracTrib", u"PERFIL A"_s, "CARACTERISTICA_TRIBUTARIA", 5},
    };
    // PERFIL A can be turned into code 5 only if the profile exists; a blank choice needs no row
    // and becomes 99.
    banco.executar("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (5, 'PERFIL A')");
    estado.Opcao = u"I"_s;
    auto r = registro();
    // The same record and screen serve the whole loop, so texts from earlier cases remain in their
    // controls. This does no harm because dados is new each time and just the case's own column is
    // checked.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.texto.toStdString());
        texto(c.controle, c.texto);
        TDadosCadClie dados;
        r.PGravaDados(dados);
        const QString coluna = QLatin1String(c.coluna);
        ASSERT_TRUE(dados.Cliente.contains(coluna));
        // The expected text null stands for a column that is written with NULL. Its presence was
        // asserted just above, so a column left out does not pass for one cleared.
        if (c.esperado == QVariant(u"null"_s))
            EXPECT_TRUE(dados.Cliente.value(coluna).isNull());
        else
            EXPECT_EQ(comparavel(dados.Cliente.value(coluna)), comparavel(c.esperado));
    }
}

TEST_F(Registro, ColunasQueDependemDoModoEDaTela)
{
    insere(cn.get(), u"CLIENTE"_s,
           {{u"CODCLIENTE"_s, u"01000008"_s}, {u"NOME"_s, u"JOAO"_s}, {u"CGCCPF"_s, u"11144477735"_s},
            {u"MALADIRETAELETR"_s, u"S"_s}, {u"CODREPRESENTANTE"_s, u"0009"_s}, {u"CODPAIS"_s, u"1058"_s}});
    struct Caso {
        const char* opcao;
        bool nfe;
        bool fornecedorVisivel;
    };
    // The two cases are opposites: an inclusion without electronic invoices and with the supplier
    // field hidden, then an alteration with both. Each expectation below follows one of these
    // three settings.
    for (const Caso& c : {Caso{"I", false, false}, Caso{"A", true, true}}) {
        SCOPED_TRACE(c.opcao);
        estado.Opcao = QLatin1String(c.opcao);
        // Visibility decides whether CODFORNEC is copied: with the field hidden the column is left
        // out altogether instead of being written empty.
        visao.Mostrar(u"CodFornec"_s, c.fornecedorVisivel);
        auto r = registro();
        r.UtilizaNFeNFSe = c.nfe;
        r.CodigoMostrar = u"01000008"_s;
        r.PMostraDados();
        texto("CGCCPF", QString());  // a document blanked is not written
        TDadosCadClie dados;
        r.PGravaDados(dados);
        const bool inclusao = estado.Opcao == u"I"_s;
        EXPECT_FALSE(dados.Cliente.contains(u"CGCCPF"_s));
        EXPECT_EQ(dados.Cliente.contains(u"CTCTBRED"_s), inclusao);
        EXPECT_EQ(dados.Cliente.contains(u"CODPAIS"_s), c.nfe);
        EXPECT_EQ(dados.Cliente.contains(u"CODFORNEC"_s), c.fornecedorVisivel);
        // The customer shown has S here and 0009 as representative. An alteration carries both
        // over from the stored row, while an inclusion must start without them even though a
        // customer was shown before.
        EXPECT_EQ(dados.Cliente.value(u"MALADIRETAELETR"_s).toString(), inclusao ? QString() : u"S"_s);
        EXPECT_EQ(dados.Cliente.value(u"CODREPRESENTANTE"_s).isNull(), inclusao);
        EXPECT_EQ(dados.Cliente.contains(u"CARTAO1"_s), false);  // no card columns in this database
    }
}

TEST_F(Registro, CartoesSoEnquantoOClienteTemAsColunas)
{
    banco.executar("ALTER TABLE CLIENTE ADD CARTAO1 VARCHAR(4), ADD BANDEIRA1 VARCHAR(15), ADD VENCIMENTO1 VARCHAR(2), "
                   "ADD LIMITE1 NUMERIC(15,2), ADD CARTAO2 VARCHAR(4), ADD BANDEIRA2 VARCHAR(15), "
                   "ADD VENCIMENTO2 VARCHAR(2), ADD LIMITE2 NUMERIC(15,2)");
    // The old connection is kept until the end of the test body because the checkers built in
    // SetUp still point to it. The new one is needed because the list of columns is asked once per
    // connection, and the old one may not know the columns just added.
    const auto anterior = std::move(cn);
    cn = banco.novaConexao();
    const QVariantHash cartoes = {{u"CARTAO1"_s, u"4321"_s},   {u"BANDEIRA1"_s, u"VISA"_s}, {u"VENCIMENTO1"_s, u"05"_s},
                                  {u"LIMITE1"_s, 2500.75},     {u"CARTAO2"_s, u"8765"_s},  {u"BANDEIRA2"_s, u"ELO"_s},
                                  {u"VENCIMENTO2"_s, u"20"_s}, {u"LIMITE2"_s, 300}};
    // The key and name are added to a copy, so cartoes keeps just the card columns for the
    // comparison at the end.
    QVariantHash linha = cartoes;
    linha.insert(u"CODCLIENTE"_s, u"01000011"_s);
    linha.insert(u"NOME"_s, u"ANA"_s);
    insere(cn.get(), u"CLIENTE"_s, linha);
    estado.Opcao = u"A"_s;
    auto r = registro();
    // Already decided when the record is made, from the columns the connection finds in CLIENTE.
    // Without it the card fields below would have nothing to show.
    ASSERT_TRUE(r.UsaCartoes);
    r.CodigoMostrar = u"01000011"_s;
    r.PMostraDados();
    EXPECT_EQ(texto("Bandeira1"), u"VISA"_s);
    EXPECT_EQ(texto("LimiteCartao1"), u"2.500,75"_s);
    TDadosCadClie dados;
    r.PGravaDados(dados);
    for (auto i = cartoes.cbegin(); i != cartoes.cend(); ++i) {
        SCOPED_TRACE(i.key().toStdString());
        EXPECT_EQ(comparavel(dados.Cliente.value(i.key())), comparavel(i.value()));
    }
}

TEST_F(Registro, RegimeGravado99FicaComo99)
{
    struct Caso {
        QVariant regime;
        QVariant detalhe;
        int indiceRegime;     // shown
        int novoIndice;       // chosen before the copy (-2: untouched)
        int regimeGravado;
        int detalheGravado;
    };
    // Index -1 stands for two stored values, 99 and NULL, so the index alone cannot tell what to
    // write back. Untouched, 99 returns as 99 and NULL becomes -1. Choosing index 0 replaces the
    // regime with 0, while the detail, which was not touched, keeps its 99.
    const Caso casos[] = {
        {99, 99, -1, -2, 99, 99},
        {2, 1, 2, -2, 2, 1},
        {99, 99, -1, 0, 0, 99},
        {QVariant(), QVariant(), -1, -2, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime.toString().toStdString());
        // Every case stores the same customer code, so the row of the previous one has to go
        // first.
        banco.executar("DELETE FROM CLIENTE");
        insere(cn.get(), u"CLIENTE"_s,
               {{u"CODCLIENTE"_s, u"01000009"_s}, {u"NOME"_s, u"ANA"_s}, {u"REGIMETRIBUTARIO"_s, c.regime},
                {u"DETALHE_REGIME"_s, c.detalhe}});
        estado.Opcao = u"A"_s;
        auto r = registro();
        r.CodigoMostrar = u"01000009"_s;
        r.PMostraDados();
        // The port is shared by the cases, so the third still holds index 2 from the second, and
        // the fourth holds the 0 chosen in the third. Expecting -1 also shows that the display
        // resets the combo.
        EXPECT_EQ(portaRegistro.IndiceItem(u"cmbRegime"_s), c.indiceRegime);
        if (c.indiceRegime < 0) {
            EXPECT_EQ(texto("cmbRegime"), QString());
        }
        // Must come between the display and the copy: earlier, PMostraDados would overwrite the
        // choice; later, the copy would not see it.
        if (c.novoIndice != -2)
            portaRegistro.DefinirIndiceItem(u"cmbRegime"_s, c.novoIndice);
        TDadosCadClie dados;
        r.PGravaDados(dados);
        EXPECT_EQ(dados.Cliente.value(u"REGIMETRIBUTARIO"_s).toInt(), c.regimeGravado);
        EXPECT_EQ(dados.Cliente.value(u"DETALHE_REGIME"_s).toInt(), c.detalheGravado);
    }
}

TEST_F(Registro, TipoDePessoaDatasEComplementoComoMostrados)
{
    struct Caso {
        const char* pessoa;
        const char* documento;
        QDate nascimento;
        bool complemento;
        const char* tipoMostrado;
        const char* nascimentoMostrado;
    };
    // J is shown when the stored type is J and the document has the digits of a CNPJ. The first
    // document takes 14 characters with its mask but has 11 digits, so it is shown as F. For
    // dates, 30/12/1889 is displayed as empty, while 30/12/1899, ten years later, is a date like
    // any other.
    const Caso casos[] = {
        {"J", "111.444.777-35", QDate(1889, 12, 30), false, "F", ""},
        {"J", "11222333000181", QDate(1899, 12, 30), true, "J", "30/12/1899"},
        {"F", "11222333000181", QDate(1990, 1, 2), false, "F", "02/01/1990"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM COMPCLIE");
        insere(cn.get(), u"CLIENTE"_s,
               {{u"CODCLIENTE"_s, u"01000010"_s}, {u"NOME"_s, u"ANA"_s}, {u"PESSOA_FJ"_s, QLatin1String(c.pessoa)},
                {u"CGCCPF"_s, QLatin1String(c.documento)}, {u"DT_NASCIMENTO"_s, c.nascimento}});
        if (c.complemento)
            insere(cn.get(), u"COMPCLIE"_s,
                   {{u"CODCLIENTE"_s, u"01000010"_s}, {u"ENDERECONFE"_s, u"RUA NFE"_s}, {u"USUARIO"_s, u"GERENTE"_s}});
        // The controls are filled beforehand so that an empty result proves the display cleared
        // them, and not that they were empty from the start.
        texto("EnderecoNfe", u"ANTERIOR"_s);
        texto("Usuario", u"ANTERIOR"_s);
        texto("CodOpCel", u"003"_s);
        texto("CtCtBred", u"110"_s);
        estado.Opcao = u"C"_s;
        auto r = registro();
        r.CodigoMostrar = u"01000010"_s;
        r.PMostraDados();
        EXPECT_EQ(texto("CodTipoPes"), QLatin1String(c.tipoMostrado));
        // The mask asked for follows the type as shown, not the stored one: the first case has J
        // in the table and still gets the CPF mask.
        EXPECT_EQ(porta.cnpj, QLatin1String(c.tipoMostrado) == u"J"_s);
        EXPECT_EQ(texto("Dt_Nascimento"), QLatin1String(c.nascimentoMostrado));
        EXPECT_EQ(texto("EnderecoNfe"), c.complemento ? u"RUA NFE"_s : QString());
        // Without the release date the label stays empty.
        EXPECT_EQ(texto("Usuario"), QString());
        // In a consultation there is nothing to confirm, so BtOk is off and browsing is on, the
        // reverse of what an alteration does to BtProximo.
        EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
        EXPECT_TRUE(visao.Habilitado(u"BtProximo"_s));
    }
    // One permission check for each of the three displays. It is counted here, before the display
    // of an unknown code below.
    EXPECT_EQ(porta.permissoes, 3);

    // The operator and account of the customer shown before are not kept.
    EXPECT_EQ(texto("CodOpCel"), QString());
    EXPECT_EQ(texto("CtCtBred"), QString());

    // A code that is not stored leaves the fields as they are.
    texto("Nome", u"QUEM ESTAVA"_s);
    auto r = registro();
    r.CodigoMostrar = u"99"_s;
    r.PMostraDados();
    EXPECT_EQ(texto("Nome"), u"QUEM ESTAVA"_s);
}

TEST_F(Registro, RegrasDoEmail)
{
    struct Caso {
        bool obrigatorio;
        bool somenteAviso;
        const char* opcao;
        QString email;
        bool aceito;
        QStringList mensagens;
    };
    const QString invalido = u"O e-mail informado não é válido ou possui caracteres especiais."_s;
    // A mandatory e-mail left blank is refused even when the rule is set to warn, as the last case
    // shows. With warning alone, a blank address in an inclusion gives two messages and is still
    // accepted. In a consultation even maria passes without a message.
    const Caso casos[] = {
        {false, false, "I", u""_s, true, {}},
        {true, false, "I", u"  "_s, false, {u"E-mail não pode ficar em branco."_s}},
        {false, false, "A", u"maria@loja.com.br"_s, true, {}},
        {false, false, "A", u"maria loja"_s, false, {invalido}},
        {false, true, "A", u"Maria@Loja.com.br"_s, true, {u"O e-mail informado não é válido."_s}},
        {false, true, "I", u""_s, true, {u"Campo e-mail está em branco."_s, u"O e-mail informado não é válido."_s}},
        {false, true, "C", u"maria"_s, true, {}},
        {true, true, "A", u""_s, false, {u"E-mail não pode ficar em branco."_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.email.toStdString() + " " + c.opcao);
        banco.executar("DELETE FROM CAMPOSOBRIGATORIOS");
        if (c.obrigatorio)
            banco.executar("INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) VALUES ('CLIENTE', 'EMAIL', 1)");
        // Dropped after CAMPOSOBRIGATORIOS changes, so nothing the parameters held from the
        // previous case is used in this one.
        TParametrosBO::destruirInstancia();
        estado.Opcao = QLatin1String(c.opcao);
        // Set on the fixture's checker, the same object that registro() hands to the record.
        campos->EmailClienteSomenteAviso = c.somenteAviso;
        texto("EMail", c.email);
        // Focus and messages pile up in the shared fakes, so both are emptied before each check.
        visao.foco.clear();
        dialogos.limpar();
        auto r = registro();
        EXPECT_EQ(r.FValidaEmail(), c.aceito);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        // The cursor goes to the field when the address is refused. A mere warning leaves it where
        // it was.
        EXPECT_EQ(visao.foco, c.aceito ? QString() : u"EMail"_s);
    }
}

TEST_F(Registro, FichaCadastralPorDocumentoOuPorCodigo)
{
    // A database the sheets have not reached yet has no such table.
    banco.executar("DROP TABLE FICHACADASTRAL");
    // A missing table answers false instead of raising an error.
    EXPECT_FALSE(registro().FExisteFichaCadastral(u"11144477735"_s, u"01000001"_s));

    banco.executar("CREATE TABLE FICHACADASTRAL (CODCLIENTE CHAR(8) NOT NULL, CODFICHA INTEGER NOT NULL, "
                   "CGCCPFCLI VARCHAR(14), PRIMARY KEY (CODCLIENTE, CODFICHA))");
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, CGCCPFCLI) VALUES ('01000001', 1, "
                   "'11144477735')");
    // The catalogue is asked once per connection: a new one sees the table.
    const auto anterior = std::move(cn);
    // As in the card test, the earlier connection stays alive for the checkers that hold it, while
    // registro() takes the new one.
    cn = banco.novaConexao();
    struct Caso {
        const char* documento;
        const char* codigo;
        bool existe;
    };
    // The document decides when there is one: 11144477735 is found even with another code, and
    // 22233344405 is not found although 01000001 has a sheet. The code is used when the document
    // is empty.
    for (const Caso& c : {Caso{"11144477735", "09999999", true}, Caso{"", "01000001", true},
                          Caso{"22233344405", "01000001", false}, Caso{"", "01000002", false}}) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(registro().FExisteFichaCadastral(QLatin1String(c.documento), QLatin1String(c.codigo)), c.existe);
    }
}

}  // namespace teste_registers_customers_registro_cliente_test
