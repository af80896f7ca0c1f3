// The supplier register's address and taxpayer look-ups on a real database:
// the postal code from a local fake of the web service or from the CEP
// table, the postal-code search dialog, and the company's data from a local
// fake of the taxpayer-data service.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/consulta_cep.h"
#include "params/parametros_bo.h"
#include "registers/partners/enderecos_fornecedor.h"
#include "support/banco_teste.h"
#include "support/consulta_cep_falsa.h"
#include "support/dialogos_roteirizados.h"
#include "visao_campos_fornecedor_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace teste_registers_partners_enderecos_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// The form's side of the look-ups, recorded; the register's checks answer
// as told.
class PortaEnderecosFalsa : public IPortaEnderecosFornecedor {
public:
    // Switching on and off are logged as separate entries, so a test can see that the cursor was
    // restored and what happened before or after it.
    void CursorEspera(bool Ligado) override { chamadas << (Ligado ? u"espera"_s : u"fim espera"_s); }
    // Answers through the reference parameters, from `filtro` in the order street, district, city
    // code, state, postal code. `value` gives an empty string for a missing position, so an empty
    // list stands for a cancelled dialog.
    void FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) override
    {
        chamadas << u"filtro de cep"_s;
        Rua = filtro.value(0);
        Bairro = filtro.value(1);
        CodCidade = filtro.value(2);
        Estado = filtro.value(3);
        Cep = filtro.value(4);
    }
    bool FValidaCGCCPF() override
    {
        chamadas << u"cgccpf"_s;
        return cgccpfValido;
    }
    // Logs the state and city code found on the form at the moment of the call. This proves that
    // the fields were written before the check was asked for, which reading them at the end could
    // not show.
    bool FValidaCidade() override
    {
        chamadas << u"cidade "_s + visao->Texto(u"Estado"_s) + u' ' + visao->Texto(u"CodCidade"_s);
        return true;
    }
    // Not owned. It must be set before the first city check, which reads through it; SetUp does
    // so.
    VisaoCamposFornecedorFalsa* visao = nullptr;
    QStringList filtro;
    bool cgccpfValido = true;
    QStringList chamadas;
};

// The taxpayer-data service: a fixed answer or a failure; the numbers asked.
class ConsultaCNPJFalsa : public IConsultaCNPJFornecedor {
public:
    // The number is recorded before the failure is thrown, so a failed request counts as asked
    // too. A non-empty `falha` wins over `resposta`.
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override
    {
        pedidos << Cnpj;
        if (!falha.isEmpty())
            throw Exception(falha);
        return resposta;
    }
    TJSONConsultaCNPJ resposta;
    QString falha;
    QStringList pedidos;
};

class EnderecosFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below use the database and the connection.
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The registry is given the address of a member of this fixture, so TearDown registers
        // null again before the member is destroyed.
        Registro<IConsultaCEP>::registrar(&cep);
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'CAMPINAS', 'SP')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00123', 'LONDRINA', 'PR')");
        webCep(false);
        porta.visao = &visao;
        // Built last, once the connection exists, the web look-up is off and `porta` can reach the
        // view. This is why the member is an optional and not a plain object.
        enderecos.emplace(visao, porta, servico, cn.get());
    }
    void TearDown() override
    {
        Registro<IConsultaCEP>::registrar(nullptr);
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    // Changes the setting and then drops the parameters instance. Without the second step a value
    // already read could go on being used.
    void webCep(bool Ligado)
    {
        // An UPDATE with no condition changes whatever rows PARACAD has and inserts none, so it
        // relies on the test database holding one.
        banco.executar(u"UPDATE PARACAD SET BUSCACEPBRASILAPI = %1"_s.arg(Ligado ? 1 : 0));
        TParametrosBO::destruirInstancia();
    }
    void cepLocal(const char* Cep, const char* TipoLoc, const char* Rua, const char* Cidade, const char* Uf)
    {
        // The street type brings its own quotes from the inner template, because %2 stands
        // unquoted in the statement. That way a null `TipoLoc` becomes SQL NULL and not the text
        // 'NULL', while " " stays a stored blank.
        banco.executar(u"INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES ('%1', %2, '%3', "
                       u"'CENTRO', '%4', '%5')"_s.arg(QLatin1String(Cep),
                                                      TipoLoc ? u"'%1'"_s.arg(QLatin1String(TipoLoc)) : u"NULL"_s,
                                                      QLatin1String(Rua), QLatin1String(Cidade), QLatin1String(Uf)));
    }
    // A control that was never written reads as an empty string, the same as one that was cleared.
    QString lido(const QString& Controle) const { return visao.textos.value(Controle); }
    void endereco(const QString& Rua, const QString& Bairro, const QString& Uf, const QString& Cidade)
    {
        visao.textos[u"Endereco"_s] = Rua;
        visao.textos[u"Bairro"_s] = Bairro;
        visao.textos[u"Estado"_s] = Uf;
        visao.textos[u"CodCidade"_s] = Cidade;
    }

    VisaoCamposFornecedorFalsa visao;
    DialogosRoteirizados dialogos;
    PortaEnderecosFalsa porta;
    ConsultaCepFalsa cep;
    ConsultaCNPJFalsa servico;
    // Declared after the view, the port and the service it is given, so it is destroyed before
    // them.
    std::optional<TEnderecosFornecedor> enderecos;
};

}  // namespace

TEST_F(EnderecosFornecedor, CepDaTabelaLocalComOServicoDesligado)
{
    cepLocal("01001000", "R", "DAS FLORES", "SAO PAULO", "SP");
    cepLocal("01002000", " ", "DAS FLORES", "CAMPINAS", "SP");
    cepLocal("01003000", nullptr, "DAS FLORES", "SAO PAULO", "SP");
    // Two rows: the state and the city of the second.
    cepLocal("86000000", "AV", "DUAS", "SAO PAULO", "SP");
    // Same postal code as the row above, with another city and state. The log expected for this
    // case has two city checks, SP 00001 and then PR 00123: both rows are applied in turn and the
    // last one stays on the form.
    cepLocal("86000000", "AV", "DUAS", "LONDRINA", "PR");
    struct Caso {
        const char* cep;
        QString rua, uf, cidade;
        QStringList checagens;
    };
    // A type is joined to the street with a period, so "R" gives "R. DAS FLORES", while a blank or
    // NULL type gives the street alone. The first case is typed with a hyphen, yet finds the row
    // stored as 01001000.
    const Caso casos[] = {
        {"01001-000", u"R. DAS FLORES"_s, u"SP"_s, u"00001"_s, {u"cidade SP 00001"_s}},
        {"01002000", u"DAS FLORES"_s, u"SP"_s, u"00002"_s, {u"cidade SP 00002"_s}},
        {"01003000", u"DAS FLORES"_s, u"SP"_s, u"00001"_s, {u"cidade SP 00001"_s}},
        {"86000000", u"AV. DUAS"_s, u"PR"_s, u"00123"_s, {u"cidade SP 00001"_s, u"cidade PR 00123"_s}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cep);
        porta.chamadas.clear();
        // Empties the block, so that an address left by the previous case cannot satisfy the
        // assertions.
        endereco({}, {}, {}, {});
        visao.textos[u"Cep"_s] = QLatin1String(caso.cep);
        enderecos->btnCepClick();
        EXPECT_EQ(lido(u"Endereco"_s), caso.rua);
        EXPECT_EQ(lido(u"Bairro"_s), u"CENTRO"_s);
        EXPECT_EQ(lido(u"Estado"_s), caso.uf);
        EXPECT_EQ(lido(u"CodCidade"_s), caso.cidade);
        // The field is left with digits alone, "01001-000" becoming "01001000"; the hyphen belongs
        // to the mask checked below.
        EXPECT_EQ(lido(u"Cep"_s), QString::fromLatin1(caso.cep).remove(u'-'));
        EXPECT_EQ(porta.chamadas, caso.checagens);
        EXPECT_EQ(visao.foco, u"Numero"_s);
        EXPECT_EQ(visao.mascaras.value(u"Cep"_s), u"99999-999;0;_"_s);
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(cep.pedidos, IsEmpty());
}

TEST_F(EnderecosFornecedor, CepAusenteDaTabelaAvisaEMantemOsCampos)
{
    endereco(u"RUA VELHA"_s, u"BAIRRO VELHO"_s, u"SP"_s, u"00002"_s);
    visao.textos[u"Cep"_s] = u"99999999"_s;
    enderecos->PBuscaCep();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CEP não encontrado."_s));
    EXPECT_EQ(lido(u"Endereco"_s), u"RUA VELHA"_s);
    EXPECT_EQ(lido(u"Bairro"_s), u"BAIRRO VELHO"_s);
    EXPECT_EQ(lido(u"Estado"_s), u"SP"_s);
    EXPECT_EQ(lido(u"CodCidade"_s), u"00002"_s);
    // An unknown postal code stops before the city check, so the old address is neither changed
    // nor validated again.
    EXPECT_THAT(porta.chamadas, IsEmpty());

    // Nothing typed: neither message nor look-up; the focus to the street.
    dialogos.limpar();
    endereco({}, {}, {}, {});
    visao.textos[u"Cep"_s] = QString();
    enderecos->PBuscaCep();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.foco, u"Endereco"_s);
}

TEST_F(EnderecosFornecedor, CepDoServicoWebPreencheEnderecoBairroEstadoECidade)
{
    webCep(true);
    // The table holds the same postal code with another street, so the street on the form tells
    // which source answered. The same row serves the second half, where the service gives nothing.
    cepLocal("13010000", "R", "DA TABELA", "CAMPINAS", "SP");
    cep.resposta = TJSONConsultaCEP{u"13010-000"_s, u"SP"_s, u"Campinas"_s, u"CAMBUI"_s, u"RUA DO SERVICO"_s};
    visao.textos[u"Cep"_s] = u"13010-000"_s;
    enderecos->PBuscaCep();
    // The service is asked with digits only, although the form held the hyphen.
    EXPECT_THAT(cep.pedidos, ElementsAre(u"13010000"_s));
    EXPECT_EQ(lido(u"Endereco"_s), u"RUA DO SERVICO"_s);
    EXPECT_EQ(lido(u"Bairro"_s), u"CAMBUI"_s);
    EXPECT_EQ(lido(u"Estado"_s), u"SP"_s);
    // The service gives a city name, not a code. "Campinas" is matched with CAMPINAS in CIDADES
    // despite the case, which gives 00002.
    EXPECT_EQ(lido(u"CodCidade"_s), u"00002"_s);
    EXPECT_EQ(visao.Escolhido(u"MostraCidade"_s), u"CAMPINAS"_s);
    EXPECT_EQ(lido(u"Cep"_s), u"13010000"_s);
    EXPECT_EQ(visao.foco, u"Numero"_s);
    // No city check is logged on this path, unlike the table path, where the port is asked after
    // the fields are filled.
    EXPECT_EQ(porta.chamadas, (QStringList{u"espera"_s, u"fim espera"_s}));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The service failing: the local table answers, without a word of the
    // failure.
    cep.resposta.reset();
    porta.chamadas.clear();
    enderecos->PBuscaCep();
    EXPECT_EQ(lido(u"Endereco"_s), u"R. DA TABELA"_s);
    EXPECT_EQ(lido(u"CodCidade"_s), u"00002"_s);
    // The wait cursor is already off when the table is read and the city checked. The form still
    // held the service's street, so this also shows that the look-up overwrites a filled address.
    EXPECT_EQ(porta.chamadas, (QStringList{u"espera"_s, u"fim espera"_s, u"cidade SP 00002"_s}));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(EnderecosFornecedor, FiltroDeCepPreencheOEnderecoEscolhido)
{
    porta.filtro = {u"RUA ESCOLHIDA"_s, u"JARDIM"_s, u"00123"_s, u"PR"_s, u"86000000"_s};
    enderecos->PFiltroEndereco();
    EXPECT_EQ(lido(u"Endereco"_s), u"RUA ESCOLHIDA"_s);
    EXPECT_EQ(lido(u"Bairro"_s), u"JARDIM"_s);
    EXPECT_EQ(lido(u"Cep"_s), u"86000000"_s);
    EXPECT_EQ(porta.chamadas, (QStringList{u"filtro de cep"_s, u"cidade PR 00123"_s}));
    // The dialog leads on to the phone, whereas a look-up by typed postal code leads to the
    // number.
    EXPECT_EQ(visao.foco, u"Fone"_s);

    // Cancelled: nothing changes, the focus to the empty street.
    endereco({}, {}, {}, {});
    porta.filtro.clear();
    porta.chamadas.clear();
    enderecos->PFiltroEndereco();
    // After a cancelled dialog the city check is not called, so empty fields raise no complaint.
    EXPECT_EQ(porta.chamadas, QStringList{u"filtro de cep"_s});
    EXPECT_EQ(lido(u"Estado"_s), QString());
    EXPECT_EQ(visao.foco, u"Endereco"_s);
}

TEST_F(EnderecosFornecedor, ConsultaDoCNPJPreencheOFormulario)
{
    // A reference to the fake's own answer: what the loop changes in `r.telefones` is what the
    // next request returns.
    TJSONConsultaCNPJ& r = servico.resposta;
    r.razaoSocial = u"EMPRESA EXEMPLO LTDA"_s;
    r.nomeFantasia = u"EXEMPLO"_s;
    // The street type and name arrive apart and are joined as "RUA DAS PALMEIRAS". The postal code
    // comes with a period and a hyphen and must end up as 86000000.
    r.endereco = TJSONEndereco{u"RUA"_s, u"DAS PALMEIRAS"_s, u"120"_s, u"SALA 4"_s, u"86.000-000"_s,
                               u"CENTRO"_s, u"Londrina"_s, u"PR"_s};
    r.email = u"contato@exemplo.com.br"_s;
    struct Caso {
        QList<TJSONTelefone> fones;
        QString fone, celular;
    };
    // The area code may come with or without parentheses and the number with or without a hyphen;
    // both are brought to one format, so "43" and "987654321" give "(43)98765-4321". With one
    // phone the mobile field stays empty, and with none both do.
    const Caso casos[] = {
        {{{u"(43)"_s, u"3333-4444"_s}, {u"43"_s, u"987654321"_s}}, u"(43)3333-4444"_s, u"(43)98765-4321"_s},
        {{{u"43"_s, u"33334444"_s}}, u"(43)3333-4444"_s, QString()},
        {{}, QString(), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fones.size());
        // Clears the whole form, so a phone from the previous case cannot remain where this one
        // expects an empty field.
        visao.textos.clear();
        visao.textos[u"CGCCPF"_s] = u"12.345.678/0001-95"_s;
        r.telefones = {};
        for (const TJSONTelefone& f : caso.fones)
            r.telefones.Adicionar(f);
        porta.chamadas.clear();
        enderecos->btnRecuperaCNPJClick();
        EXPECT_EQ(lido(u"Nome"_s), u"EMPRESA EXEMPLO LTDA"_s);
        EXPECT_EQ(lido(u"NomeFantasia"_s), u"EXEMPLO"_s);
        EXPECT_EQ(lido(u"Endereco"_s), u"RUA DAS PALMEIRAS"_s);
        EXPECT_EQ(lido(u"Numero"_s), u"120"_s);
        EXPECT_EQ(lido(u"Complemento"_s), u"SALA 4"_s);
        EXPECT_EQ(lido(u"Bairro"_s), u"CENTRO"_s);
        EXPECT_EQ(lido(u"Estado"_s), u"PR"_s);
        EXPECT_EQ(lido(u"Cep"_s), u"86000000"_s);
        EXPECT_EQ(lido(u"EMail"_s), u"contato@exemplo.com.br"_s);
        EXPECT_EQ(lido(u"CodCidade"_s), u"00123"_s);
        EXPECT_EQ(visao.Escolhido(u"MostraCidade"_s), u"LONDRINA"_s);
        EXPECT_EQ(lido(u"Fone"_s), caso.fone);
        EXPECT_EQ(lido(u"Celular"_s), caso.celular);
        // The order matters: the register's own check runs first, and the wait cursor surrounds
        // the request alone.
        EXPECT_EQ(porta.chamadas, (QStringList{u"cgccpf"_s, u"espera"_s, u"fim espera"_s}));
        EXPECT_EQ(visao.foco, u"TipoFornec"_s);
    }
    // The list is not cleared between the cases, so three entries mean one request per click, each
    // with the punctuation removed.
    EXPECT_THAT(servico.pedidos, ElementsAre(u"12345678000195"_s, u"12345678000195"_s, u"12345678000195"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(EnderecosFornecedor, ConsultaDoCNPJSemNumeroRecusadaOuComFalha)
{
    // No number: the warning, and nothing else.
    visao.textos[u"Nome"_s] = u"NOME DIGITADO"_s;
    enderecos->PRecuperaDadosCNPJ();
    // The carriage return is part of the expected text, since the whole message is compared.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para usar essa funcionalidade para pessoa jurídica, é \rnecessário informar um CNPJ "
                            u"válido."_s));
    EXPECT_THAT(porta.chamadas, IsEmpty());
    EXPECT_THAT(servico.pedidos, IsEmpty());

    // The register's CNPJ/CPF check refuses it: the service is not asked.
    dialogos.limpar();
    visao.textos[u"CGCCPF"_s] = u"12345678000100"_s;
    porta.cgccpfValido = false;
    enderecos->PRecuperaDadosCNPJ();
    EXPECT_THAT(servico.pedidos, IsEmpty());
    // A refused number leaves the focus alone here; nothing earlier in this test has moved it
    // either.
    EXPECT_EQ(visao.foco, QString());

    // The service fails: its text is shown, the form keeps what it had and
    // the focus still goes on.
    porta.cgccpfValido = true;
    servico.falha = u"Erro ao obter os dados do CNPJ: serviço indisponível"_s;
    porta.chamadas.clear();
    enderecos->PRecuperaDadosCNPJ();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Erro ao obter os dados do CNPJ: serviço indisponível"_s));
    EXPECT_EQ(lido(u"Nome"_s), u"NOME DIGITADO"_s);
    // The cursor is restored even though the service threw between the two entries.
    EXPECT_EQ(porta.chamadas, (QStringList{u"cgccpf"_s, u"espera"_s, u"fim espera"_s}));
    EXPECT_EQ(visao.foco, u"TipoFornec"_s);
}

}  // namespace teste_registers_partners_enderecos_fornecedor_test
