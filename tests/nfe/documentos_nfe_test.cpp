#include "core/db/sql_query.h"
#include "model/produto/tabelas/unidade_bo.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/pasta_temporaria.h"
#include "support/sessao_teste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using G = TClassGerarXmlNfe;
using nfeteste::NFeGerada;

const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// A branch in Sao Paulo under the normal regime, a final consumer in the
// same state, one product and an invoice of its order with one item; each
// test changes what its document needs.
class DocumentosNFe : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        TUnidadeBO::destruirInstancia();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00030', 'RIO DE JANEIRO', 'RJ', '3304557')");
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)");
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20)");
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', RAZAOSOCIAL = 'LOJA TESTE LTDA', ESTADO = 'SP', "
                       "CODCIDADE = '00010', ENDERECO = 'RUA UM', NUMERO = '10', BAIRRO = 'CENTRO', CEP = '01001000', "
                       "INSCEST = '111111111119', REGIMETRIBUTARIO = 'N', SERIESINTEGRA = NULL, USARIPI = 'S' "
                       "WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, DANFEPAISAGEM, LOG) "
                       "VALUES ('01', '4.00', '2', 'MOVANTA1.0', 'N', 'N')");
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                       "VALUES ('01', 'ENVIARSEMGTIN', 'I', 1)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, TIPOCLIENTE, ESTADO, "
                       "CONTRIBUINTEICMS, INSCEST, ENDERECO, NUMERO, BAIRRO, CODCIDADE, CEP) VALUES ('00000001', "
                       "'CLIENTE A & B', '12345678909', 'F', '0', 'SP', 0, '', 'RUA DOIS', '20', 'CENTRO', '00010', "
                       "'01002000')");
        banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA DOIS', '20')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                       "VALUES ('001', '5102', 'VENDA', '1', 'N', 'N')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '61091000')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD, CODCLASFIS, "
                       "ENVIARGTIN, SUBSTRIB) VALUES ('000001', 'CAMISETA', 'REF1', 'UN', 'P', '0001', 0, 'N')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, HORAEMISSAO, CODOPER, "
                       "NOP, NOP2, TIPOPEDIDO, CODPEDIDO, BASEICM, TOTALICM, TOTALNF, TIPOFRETE) VALUES ('01', "
                       "'000123', '1', '00000001', '2024-05-10', '10:20:30', '001', '5102', '', '51', '00000009', "
                       "100, 18, 100, '9')");
        item(1, "CODTRIBUT = '000', ALIQICM = 18, VLRBASEICMS = 100, VLRICMS = 18, CSTPIS = '01', ALIQPIS = 1.65, "
                "BASEPIS = 100, VLRPIS = 1.65, CSTCOFINS = '01', ALIQCOFINS = 7.6, BASECOFINS = 100, VLRCOFINS = 7.6");
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TUnidadeBO::destruirInstancia();
    }

    // An item of two units at 50.00, with the columns given.
    void item(int Id, const char* Colunas, const char* Produto = "000001")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP) VALUES ('01', '000123', '1', '%1', "
                                      "'0000', %2, 2, 50, 'UN', '5102')")
                           .arg(QLatin1String(Produto))
                           .arg(Id));
        banco.executar(QStringLiteral("UPDATE NFSAIDI SET %1 WHERE ID_ITEM = %2").arg(QLatin1String(Colunas)).arg(Id));
    }

    QString gerar(bool Faturamento = false)
    {
        TParametrosBO::destruirInstancia();
        TSQLQuery cabecalho(cn.get());
        QString resultado;
        chave.clear();
        G::FMontaXMLNFe(cn.get(), cabecalho, QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"),
                        QStringLiteral("1"), banco.pasta().caminho().chopped(1), Faturamento, chave, resultado);
        return resultado;
    }
    QString arquivo() { return banco.pasta().arquivo(QStringLiteral("XML_NFE000123.XML")); }
    QString chave;
};

QByteArray lerArquivo(const QString& Arquivo)
{
    QFile f(Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString det(const char* Resto)
{
    return QStringLiteral("/n:NFe/n:infNFe/n:det/") + QLatin1String(Resto);
}

// One kind of document: what its stored invoice differs in, and an element
// that kind must carry.
struct TipoDocumento {
    const char* nome;
    std::vector<const char*> sql;
    const char* caminho;
    const char* esperado;
};

const TipoDocumento kTipos[] = {
    {"MercadoriaComSTeDifal",
     {"UPDATE CLIENTE SET ESTADO = 'RJ', CODCIDADE = '00030'",
      "UPDATE NFSAIDC SET NOP = '6102', BASESUBSTRIB = 100, TOTALICMSSUBSTRIB = 5, TOTALNF = 105, "
      "TOTALICMSUFDEST = 8, TOTALFCPUFDEST = 2",
      "UPDATE NFSAIDI SET CFOP = '6102', CODTRIBUT = '010', ALIQICM = 12, VLRICMS = 12, "
      "PERCBASESUBSTRIBSAIDA = 140, VLRBASEICMSST = 100, PERCICMSSUBSTRIBSAIDA = 17, VLRICMSST = 5, "
      "ALIQICMSINTER = 12, ALIQICMSOPINTERESTADUAL = 100, BASEDEST = 100, ALIQICMSUFDEST = 20, "
      "ALIQFCPUFDEST = 2, VLRFCPUFDEST = 2, VLRICMSUFDEST = 8, VLRICMSUFORIG = 0"},
     "n:imposto/n:ICMSUFDest/n:vICMSUFDest", "8.00"},
    {"SimplesNacional",
     {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'", "UPDATE NFSAIDI SET CODCSOSN = '0102'"},
     "n:imposto/n:ICMS/n:ICMSSN102/n:CSOSN", "102"},
    {"Servicos",
     {"INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
      "VALUES ('3550308', '0101', '01.01')",
      "INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
      "VALUES ('000002', '3550308', '0101', '01.01')",
      "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, ENVIARGTIN) "
      "VALUES ('000002', 'INSTALACAO', 'UN', 'S', 0)",
      "UPDATE NFSAIDI SET CODPROD = '000002', ALIQISS = 5, VALORISS = 5, CFOP = '5933'",
      "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0, BASEISS = 100, TOTALISS = 5",
      "UPDATE FILIAIS SET INDEXIGIBILIDADEISS = '1', INDINCENTIVOFISCAL = '2' WHERE CODEMPRESA = '01'"},
     "n:imposto/n:ISSQN/n:cListServ", "01.01"},
    {"Devolucao",
     {"UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', NOP = '1202'", "UPDATE NFSAIDC SET NOP = '1202'",
      "UPDATE NFSAIDI SET CFOP = '1202'"},
     "n:prod/n:CFOP", "1202"},
    {"Complemento",
     {"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000100', '1', "
      "'35240512345678000195550010000001001000000010')",
      "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL, SERIENFORIGEM) "
      "VALUES ('01', '000123', '1', '000100', '1')"},
     "n:prod/n:NCM", "00"},
    {"Exportacao",
     {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00099', 'EXTERIOR', 'EX', '9999999')",
      "UPDATE CLIENTE SET ESTADO = 'EX', CODCIDADE = '00099', CGCCPF = '', PESSOA_FJ = 'J', CODPAIS = '0249', "
      "CONTRIBUINTEICMS = 1, TIPOCLIENTE = '1'",
      "UPDATE CDOPERC SET OPERACAOEXPORTACAO = '1', NOP = '7102'",
      "UPDATE NFSAIDC SET NOP = '7102', BASEICM = 0, TOTALICM = 0",
      "UPDATE NFSAIDI SET CFOP = '7102', CODTRIBUT = '041', VLRBASEICMS = 0, VLRICMS = 0, ALIQICM = 0",
      "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, UFLOCEMBARQUE, NOMELOCEMBARQUE) "
      "VALUES ('01', '000123', '1', 'SP', 'PORTO DE SANTOS')",
      "INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, NRDRAWBACK) "
      "VALUES ('01', '000123', '1', '000001', '20240000001')"},
     "n:prod/n:detExport/n:nDraw", "20240000001"},
    {"Importacao",
     {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00099', 'EXTERIOR', 'EX', '9999999')",
      "UPDATE CLIENTE SET ESTADO = 'EX', CODCIDADE = '00099', CGCCPF = '', PESSOA_FJ = 'J', CODPAIS = '0249', "
      "CONTRIBUINTEICMS = 1, TIPOCLIENTE = '1'",
      "UPDATE CDOPERC SET TPOPERACAO = 'D', NOP = '3102'", "UPDATE NFSAIDC SET NOP = '3102'",
      "UPDATE NFSAIDI SET CFOP = '3102'"},
     "n:prod/n:CFOP", "3102"},
};

class DocumentoCompleto : public DocumentosNFe, public ::testing::WithParamInterface<TipoDocumento> {};

// Generated from the stored invoice, signed by the stand-in signer and valid
// against the published schemas.
TEST_P(DocumentoCompleto, BecomesASignedValidDocument)
{
    const TipoDocumento& c = GetParam();
    PastaProgramaTemporaria programa;
    nfeteste::AssinadorTeste assinador{programa.caminho()};
    ASSERT_TRUE(assinador.valido());
    for (const char* s : c.sql)
        banco.executar(QString::fromUtf8(s));
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.texto(det(c.caminho).toLatin1().constData()), QLatin1String(c.esperado));
    const QString assinado = programa.arquivo(QStringLiteral("NFE_ASSINADA.XML"));
    QString saida;
    ASSERT_EQ(assinador.executar({QStringLiteral("assina"), QStringLiteral("infNFe"), arquivo(), assinado}, &saida), 0)
        << saida.toStdString();
    EXPECT_EQ(TEsquemaNFe::ValidarArquivo(assinado, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace)
                  .toStdString(),
              "");
    EXPECT_TRUE(nfeteste::assinaturaConfere(lerArquivo(assinado), assinador.certificado()));
}

INSTANTIATE_TEST_SUITE_P(Tipos, DocumentoCompleto, ::testing::ValuesIn(kTipos),
                         [](const ::testing::TestParamInfo<TipoDocumento>& I) { return std::string(I.param.nome); });

}  // namespace
