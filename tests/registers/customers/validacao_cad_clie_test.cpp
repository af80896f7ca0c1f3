// The customer register's whole-record check without the window, on a real
// database: a valid customer passes, and each broken record is stopped by the
// first check in the chain's order, whose message alone is shown.
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/validacao_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_registers_customers_validacao_cad_clie_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class PortaFalsa : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return true; }
};

class Validacao : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                       "VALUES ('50308', 'SP', 'SAO PAULO', '3550308')");
        estado.Opcao = u"I"_s;
        // A customer every check accepts.
        const QHash<QString, QString> valido = {
            {u"CodCliente"_s, u"01000050"_s}, {u"CodTipoPes"_s, u"F"_s},      {u"CGCCPF"_s, u"11144477735"_s},
            {u"Dt_Cadastro"_s, u"05/03/2024"_s}, {u"Nome"_s, u"CLIENTE TESTE"_s}, {u"Cep"_s, u"01310100"_s},
            {u"Bairro"_s, u"CENTRO"_s},       {u"edtNumero"_s, u"12A"_s},     {u"Estado"_s, u"SP"_s},
            {u"CodCidade"_s, u"50308"_s},     {u"Endereco"_s, u"RUA DAS FLORES"_s},
            {u"LimiteCredito"_s, u"0"_s},     {u"EMail"_s, u"cliente@loja.com.br"_s},
            {u"EnderecoNfe"_s, u"RUA DAS FLORES"_s}, {u"NumeroNfe"_s, u"12"_s}, {u"edtBairroNfe"_s, u"CENTRO"_s},
            {u"edtEstadoNfe"_s, u"SP"_s},     {u"edtCodCidadeNfe"_s, u"50308"_s}, {u"edtCepNfe"_s, u"01310100"_s},     {u"Desativado"_s, u"N"_s},      {u"ContribuinteICMS"_s, u"N"_s},
        };
        for (auto i = valido.cbegin(); i != valido.cend(); ++i)
            visao.textos[i.key()] = i.value();
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    bool valida()
    {
        TChecagensCamposCliente campos(visao, estado, porta, cn.get());
        TChecagensGeraisCliente gerais(visao, estado, porta, cn.get(), campos.BuscaPorFone);
        TChecagensRelacionadosCliente relacionados(visao, estado, porta, cn.get(), campos.AmarracaoConfirmada);
        TChecagensEnderecoCliente endereco(visao, estado, cn.get());
        TChecagensFiscaisCliente fiscais(visao, estado, cn.get());
        TChecagensProdutorRural produtor(visao, estado, cn.get());
        return TValidacaoCadClie(campos, gerais, relacionados, endereco, fiscais, produtor).FValidaDados();
    }

    SessaoDeTeste sessao{u"01"_s};
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaFalsa porta;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(Validacao, ClienteValidoPassaPorTodaACadeia)
{
    EXPECT_TRUE(valida());
    EXPECT_EQ(dialogos.textos(), QStringList());
}

TEST_F(Validacao, ParaNaPrimeiraChecagemQueRecusa)
{
    struct Caso {
        const char* nome;
        QHash<QString, QString> campos;
        QString mensagem;
        QString foco;
    };
    const Caso casos[] = {
        {"nome em branco e telefone curto", {{u"Nome"_s, u""_s}, {u"Fone"_s, u"1234567"_s}},
         u"O nome não pode ficar em branco."_s, u"Nome"_s},
        {"limite negativo e CEP em branco", {{u"LimiteCredito"_s, u"-0,01"_s}, {u"Cep"_s, u""_s}},
         u"Limite de crédito não pode ser menor que zero."_s, u"LimiteCredito"_s},
        {"CEP em branco e telefone curto", {{u"Cep"_s, u""_s}, {u"Fone"_s, u"1234567"_s}},
         u"O CEP não pode ficar em branco."_s, u"Cep"_s},
        {"telefone curto e e-mail inválido", {{u"Fone"_s, u"1234567"_s}, {u"EMail"_s, u"maria loja"_s}},
         u"Telefone precisa ter no mínimo 8 dígitos."_s, u"Fone"_s},
        {"e-mail inválido e documento estrangeiro curto",
         {{u"EMail"_s, u"maria loja"_s}, {u"DocEstrangeiro"_s, u"12345"_s}},
         u"O e-mail informado não é válido ou possui caracteres especiais."_s, u"EMail"_s},
        {"documento estrangeiro curto e alíquota acima de 100",
         {{u"DocEstrangeiro"_s, u"12345"_s}, {u"edtAliqIRRFServc"_s, u"101"_s}},
         u"Número do documento estrangeiro deve possuir mais de 5 caracteres."_s, u"DocEstrangeiro"_s},
        {"alíquota acima de 100 e regime sem detalhe",
         {{u"edtAliqIRRFServc"_s, u"101"_s}, {u"cmbRegime"_s, u"REGIME NORMAL"_s}},
         u"A alíquota de IRRF de Serviço não pode ser superior a 100%."_s, u"edtAliqIRRFServc"_s},
        {"regime normal sem detalhe, o último", {{u"cmbRegime"_s, u"REGIME NORMAL"_s}},
         u"É necessário escolher um \"Detalhamento\" quando a opção de \"Regime Normal\" estiver selecionada."_s,
         u"cmbDetalhe"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto antes = visao.textos;
        for (auto i = c.campos.cbegin(); i != c.campos.cend(); ++i)
            visao.textos[i.key()] = i.value();
        dialogos.limpar();
        visao.foco.clear();
        EXPECT_FALSE(valida());
        EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem});
        EXPECT_EQ(visao.foco, c.foco);
        visao.textos = antes;
    }
}

}  // namespace teste_registers_customers_validacao_cad_clie_test
