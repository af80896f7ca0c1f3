// The customer register's side actions without the window, on real
// databases: the printout's lines as the screen shows the customer, the copy
// of the customer's row into a second database (inserted, then
// overwritten, a refusal warned), the labels' missing screen, the product
// groups and the photo register's hand-over.
#include "core/seguranca/criptografia.h"
#include "core/interface/relatorios/lista_texto.h"
#include "platform/ini_file.h"
#include "registers/customers/acoes_laterais_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_acoes_laterais_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace Qt::Literals::StringLiterals;

// The report as a page: each text from its column (blanks before it), the
// line ended where asked.
class SaidaGravada : public ISaidaListaTexto {
public:
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (atual.size() < Coluna)
            atual += QString(Coluna - atual.size(), u' ');
        atual += Texto;
        if (NovaLinha) {
            linhas << atual;
            atual.clear();
        }
    }
    void NovaPagina() override {}
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QStringList linhas;
    QString atual;
};

// The register's window: a lookup shows the description kept in exibidos.
class PortaAcoesFalsa : public IPortaAcoesLateraisCliente {
public:
    explicit PortaAcoesFalsa(VisaoCadClieFalsa& Visao) : visao_(Visao) {}
    QString TextoExibido(const QString& Controle) const override
    {
        return exibidos.contains(Controle) ? exibidos.value(Controle) : visao_.Texto(Controle);
    }
    QString SelecionarGruposProduto(const QString& Atual) override
    {
        recebido = Atual;
        return escolhidos.value_or(Atual);
    }
    void AbrirFotosCliente(const QString& CodCliente, const QString& Nome, const QString& Opcao,
                           const QString& NivelAcesso) override
    {
        fotos << (QStringList{CodCliente, Nome, Opcao, NivelAcesso}).join(u'|');
    }
    QString NivelAcessoCadastro() override { return u"2"_s; }

    QHash<QString, QString> exibidos;
    std::optional<QString> escolhidos;
    QString recebido;
    QStringList fotos;

private:
    VisaoCadClieFalsa& visao_;
};

class AcoesLateraisCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nChaveCredenciais=4711\n"_s);
        acoes = std::make_unique<TAcoesLateraisCliente>(visao, porta, estado, grupos, cn.get());
    }

    // The screen showing customer 00000001 with only what every printout has.
    void clienteSimples()
    {
        for (const auto& [c, v] : {std::pair{"CodCliente", "00000001"}, std::pair{"Nome", "ANA SILVA"},
                                   std::pair{"Dt_Nascimento", "  /  /    "}, std::pair{"CGCCPF", "123.456.789-09"},
                                   std::pair{"InscEst", "ISENTO"}, std::pair{"Dt_Cadastro", "01/02/2020"},
                                   std::pair{"Dt_ValCad", "01/02/2021"}, std::pair{"LimiteCredito", "1.500,00"},
                                   std::pair{"Endereco", "RUA A, 10"}, std::pair{"Cep", "01001-000"},
                                   std::pair{"Bairro", "CENTRO"}, std::pair{"Estado", "SP"},
                                   std::pair{"Fone", "(11)1234-5678"}, std::pair{"Fax", ""},
                                   std::pair{"Contato", "JOAO"}})
            visao.DefinirTexto(QLatin1String(c), QString::fromUtf8(v));
        porta.exibidos = {{u"MostraTipoPes"_s, u"FÍSICA"_s}, {u"MostraCidade"_s, u"SAO PAULO"_s}};
    }
    // The lines one under the other, for a readable comparison.
    static std::string texto(const QStringList& Linhas) { return Linhas.join(u'\n').toStdString(); }
    QStringList imprimir()
    {
        SaidaGravada saida;
        acoes->PImprimeCliente(saida);
        EXPECT_TRUE(saida.atual.isEmpty());
        return saida.linhas;
    }

    // The section DATABASEFISCAL naming Caminho (the login scrambled).
    void configurar(const QString& Caminho)
    {
        const auto embaralhado = [](const QString& Texto) { return FCriptografa(Texto, Texto.size()); };
        TIniFile ini(banco.pasta().arquivo(u"Caminho.ini"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"CAMINHO"_s, Caminho);
        ini.WriteString(u"DATABASEFISCAL"_s, u"USUARIO"_s, embaralhado(u"SYSDBA"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"SENHA"_s, embaralhado(u"masterkey"_s));
    }
    // A second fresh database.
    QString secundario()
    {
        const QString caminho = banco.pasta().arquivo(u"fiscal.fdb"_s);
        EXPECT_TRUE(QFile::copy(BancoDeTeste::modelo(), caminho));
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        return caminho;
    }

    VisaoCadClieFalsa visao;
    PortaAcoesFalsa porta{visao};
    TEstadoCadClie estado;
    QString grupos;
    std::unique_ptr<TAcoesLateraisCliente> acoes;
};

// A customer with only the fixed lines: the name alone without a birth
// date, no billing or delivery block but their blank separators, no
// dependents.
TEST_F(AcoesLateraisCliente, ImpressaoDoClienteSimples)
{
    clienteSimples();
    const QString b16(16, u' ');
    EXPECT_EQ(texto(imprimir()),
              texto({u"  Código.....: 00000001"_s, u"  Nome.......: ANA SILVA"_s, u"  Tipo Pessoa: FÍSICA"_s,
                            u"  CNPJ/CPF.: 123.456.789-09     Insc. Est.: ISENTO"_s, u"   "_s,
                            u"  Cliente desde....: 01/02/2020         Renovar em: 01/02/2021"_s,
                            u"  Limite de Crédito: 1.500,00"_s, u"  "_s + b16,
                            u"  Endereço: RUA A, 10         CEP: 01001-000"_s, u"            CENTRO - SAO PAULO - SP"_s,
                            u"  Fone....: (11)1234-5678           Fax: "_s, u"  Contato.: JOAO"_s, u"  "_s + b16,
                            u"  "_s + b16, u"  "_s + b16, u"  "_s + b16}));
}

// Every optional line: the birth date on the name's line, the trade name,
// a free field, the lookups' descriptions, the supplier with its name, the
// billing and delivery blocks under their values, and three dependents,
// the first on the "Dependentes: " line and the others aligned under it.
TEST_F(AcoesLateraisCliente, ImpressaoComTodosOsBlocos)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'DISTRIBUIDORA SUL')"_s);
    for (const char* d : {"('00000001', 'BIA', 'FILHA')", "('00000001', 'CAIO', 'FILHO')",
                          "('00000001', 'DORA', 'ESPOSA')", "('00000002', 'OUTRO', 'FILHO')"})
        banco.executar(u"INSERT INTO DEPENDENTE (CODCLIENTE, NOMEDEPENDENTE, PARENTESCO) VALUES "_s + QLatin1String(d));
    clienteSimples();
    for (const auto& [c, v] :
         {std::pair{"Dt_Nascimento", "15/05/1980"}, std::pair{"NomeFantasia", "ANA MODAS"},
          std::pair{"CampoLivre3", "Time"}, std::pair{"EdCampoLivre3", "SANTOS"}, std::pair{"EMail", "ana@x.com"},
          std::pair{"CodFornec", "000007"}, std::pair{"HomePage", "www.ana.com"}, std::pair{"Observacao", "VIP"},
          std::pair{"EnderecoCob", "RUA B, 20"}, std::pair{"CepCob", "02002-000"}, std::pair{"BairroCob", "LAPA"},
          std::pair{"EstadoCob", "SP"}, std::pair{"EnderecoEnt", "RUA C, 30"}, std::pair{"CepEnt", "03003-000"},
          std::pair{"BairroEnt", "MOOCA"}, std::pair{"EstadoEnt", "SP"}, std::pair{"MostraStatus", "1"}})
        visao.DefinirTexto(QLatin1String(c), QString::fromUtf8(v));
    porta.exibidos.insert(u"MostraStatus"_s, u"ATIVO"_s);
    porta.exibidos.insert(u"MostraVendedor"_s, u"PEDRO"_s);
    porta.exibidos.insert(u"MostraCidadeCob"_s, u"SAO PAULO"_s);
    porta.exibidos.insert(u"MostraCidadeEnt"_s, u"SAO PAULO"_s);
    const QString b16(16, u' ');
    EXPECT_EQ(
        texto(imprimir()),
        texto({u"  Código.....: 00000001"_s, u"  Nome.......: ANA SILVA     Data Nascimento: 15/05/1980"_s,
                    u"  Tipo Pessoa: FÍSICA"_s, u"  CNPJ/CPF.: 123.456.789-09     Insc. Est.: ISENTO"_s, u"   "_s,
                    u"  Cliente desde....: 01/02/2020         Renovar em: 01/02/2021"_s,
                    u"  Limite de Crédito: 1.500,00"_s, u"  "_s + b16, u"  Nome Fantasia.: ANA MODAS"_s, u"  "_s + b16,
                    u"  Endereço: RUA A, 10         CEP: 01001-000"_s, u"            CENTRO - SAO PAULO - SP"_s,
                    u"  Fone....: (11)1234-5678           Fax: "_s, u"  Time....: SANTOS"_s, u"  Contato.: JOAO"_s,
                    u"  "_s + b16, u"  Status........: ATIVO"_s, u"  Vendedor......: PEDRO"_s,
                    u"  E-mail........: ana@x.com"_s, u"  Fornecedor....: 000007 / DISTRIBUIDORA SUL"_s,
                    u"  Home Page.....: www.ana.com"_s, u"  Observação....: VIP"_s, u"  "_s + b16,
                    u"  Endereco de Cobrança: RUA B, 20     CEP: 02002-000"_s,
                    u"                        LAPA - SAO PAULO - SP"_s, u"  "_s + b16,
                    u"  Endereco de Entrega: RUA C, 30     CEP: 03003-000"_s,
                    u"                       MOOCA - SAO PAULO - SP"_s, u"  "_s + b16,
                    u"  Dependentes: BIA - FILHA"_s, u"               CAIO - FILHO"_s, u"               DORA - ESPOSA"_s}));
}

// A supplier code FORNECE does not have prints alone; a hidden supplier
// field prints nothing.
TEST_F(AcoesLateraisCliente, FornecedorSemCadastroOuOculto)
{
    clienteSimples();
    visao.DefinirTexto(u"CodFornec"_s, u"000009"_s);
    EXPECT_TRUE(imprimir().contains(u"  Fornecedor....: 000009"_s));
    visao.Mostrar(u"CodFornec"_s, false);
    EXPECT_FALSE(imprimir().join(u'\n').contains(u"Fornecedor"_s));
}

// No section, one naming this same database or one that does not answer:
// "E&xportar" stays hidden.
TEST_F(AcoesLateraisCliente, ExportacaoInativa)
{
    for (const QString& caminho : {QString(), u"  "_s + banco.caminho().toLower() + u" "_s,
                                   banco.pasta().arquivo(u"nenhum.fdb"_s)}) {
        configurar(caminho);
        visao.Mostrar(u"btExportar"_s, true);
        acoes->PreparaExportacao();
        EXPECT_FALSE(acoes->ExportacaoAtiva()) << caminho.toStdString();
        EXPECT_FALSE(visao.Visivel(u"btExportar"_s)) << caminho.toStdString();
    }
}

// A customer the second database lacks is inserted there; exported again
// after a change, every column is overwritten with the local values.
TEST_F(AcoesLateraisCliente, ExportacaoInsereEDepoisSobrescreve)
{
    const QString fiscal = secundario();
    configurar(fiscal);
    acoes->PreparaExportacao();
    ASSERT_TRUE(acoes->ExportacaoAtiva());
    EXPECT_TRUE(visao.Visivel(u"btExportar"_s));
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, BAIRRO, LIMITECREDITO) VALUES ('00000001', 'ANA', "
                   "'CENTRO', 100)"_s);
    visao.DefinirTexto(u"CodCliente"_s, u"00000001"_s);
    const auto remoto = [&](const char* Sql) {
        return consultaTeste::valor(consultaTeste::conectar(fiscal).get(), QLatin1String(Sql));
    };
    DialogosRoteirizados dialogos;

    acoes->btExportarClick();
    EXPECT_EQ(remoto("SELECT NOME || '|' || BAIRRO || '|' || CAST(LIMITECREDITO AS INTEGER) FROM CLIENTE WHERE CODCLIENTE = "
                     "'00000001'")
                  .toString(),
              u"ANA|CENTRO|100"_s);
    banco.executar(u"UPDATE CLIENTE SET NOME = 'ANA MARIA', BAIRRO = NULL, LIMITECREDITO = 250 WHERE CODCLIENTE = "
                   "'00000001'"_s);
    acoes->btExportarClick();
    EXPECT_EQ(remoto("SELECT NOME || '|' || COALESCE(BAIRRO, '-') || '|' || CAST(LIMITECREDITO AS INTEGER) FROM CLIENTE").toString(),
              u"ANA MARIA|-|250"_s);
    EXPECT_EQ(remoto("SELECT COUNT(*) FROM CLIENTE").toInt(), 1);
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    for (const auto& m : dialogos.mensagens()) {
        EXPECT_EQ(m.tipo, TipoMensagem::Alerta);
        EXPECT_EQ(m.texto, u"Dados exportados com sucesso."_s);
    }
    EXPECT_EQ(banco.valor(u"SELECT NOME FROM CLIENTE"_s).toString(), u"ANA MARIA"_s);
}

// A second database that refuses the row: the reason is warned and nothing
// is left there.
TEST_F(AcoesLateraisCliente, ExportacaoRecusadaAvisa)
{
    const QString fiscal = secundario();
    consultaTeste::executar(consultaTeste::conectar(fiscal).get(), u"ALTER TABLE CLIENTE ADD EXIGIDO INTEGER NOT NULL"_s);
    configurar(fiscal);
    acoes->PreparaExportacao();
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"_s);
    visao.DefinirTexto(u"CodCliente"_s, u"00000001"_s);
    DialogosRoteirizados dialogos;
    acoes->btExportarClick();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_THAT(dialogos.mensagens()[0].texto.toStdString(),
                StartsWith("Ocorreu um erro durante a exportação do cliente:\r"));
    EXPECT_GT(dialogos.mensagens()[0].texto.size(), 50);
    EXPECT_EQ(consultaTeste::valor(consultaTeste::conectar(fiscal).get(), u"SELECT COUNT(*) FROM CLIENTE"_s).toInt(),
              0);
}

// "G. Prod." hands the record's groups to the selection and keeps its
// answer (Cancel answers what it was given, OK with none chosen nothing);
// the photo button hands over the customer, the mode and the level;
// labels wait for their screen.
TEST_F(AcoesLateraisCliente, GruposFotoEEtiquetas)
{
    grupos = u"001/004"_s;
    acoes->btGruProdClick();
    EXPECT_EQ(porta.recebido, u"001/004"_s);
    EXPECT_EQ(grupos, u"001/004"_s);
    porta.escolhidos = QString();
    acoes->btGruProdClick();
    EXPECT_EQ(grupos, QString());

    visao.DefinirTexto(u"CodCliente"_s, u"00000001"_s);
    visao.DefinirTexto(u"Nome"_s, u"ANA"_s);
    estado.Opcao = u"C"_s;
    acoes->BtIncluirFotoClick();
    EXPECT_THAT(porta.fotos, ElementsAre(u"00000001|ANA|C|2"_s));

    DialogosRoteirizados dialogos;
    acoes->BtEtiquetaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rotina não implementada!"_s));
    int abertas = 0;
    auto antes = Registro<TAcoesLateraisCliente::AbridorSelecaoEtiquetas>::registrar([&abertas] { ++abertas; });
    acoes->BtEtiquetaClick();
    Registro<TAcoesLateraisCliente::AbridorSelecaoEtiquetas>::registrar(std::move(antes));
    EXPECT_EQ(abertas, 1);
}

}  // namespace teste_registers_customers_acoes_laterais_cliente_test
