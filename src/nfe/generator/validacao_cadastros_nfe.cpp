/*
 * Gathers the gaps in the registers that would get in the way of issuing an NF-e, as lines of text
 * for the user. FValidaCadastrosNFe clears the text, lets the branch add its lines, then checks
 * the recipient: the one stored with the note if there is one, otherwise the customer. Both
 * sources are copied into the same structure and pass through validarDestinatario, so the rules
 * are written once. The steps append to one shared text, and its last line is closed only at the
 * end.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "refdata/localidades/cidades_dao.h"

namespace validacaoCadastrosDetalhe {

// Exactly three characters, which the cuts by 3 in this file rely on: a longer ending would leave
// part of itself behind.
const QString kFimLinha = QStringLiteral(";\r\n");

// Fields stay empty when the row they come from isn't found, so a missing row is reported as
// missing data and not as an error.
struct Destinatario {
    QString estado, codCidade, codPais, email, numero;
    // Switches off the delivery city and street checks, whose two fields are not filled for a
    // recipient stored with the note.
    bool avulso = false;
    QString codCidadeEntrega, logradouro;  // the customer's only
};

// Clears both results first, so a blank or unknown code gives two empty texts instead of those of
// an earlier lookup.
void cidade(TCidadesDao& Cidades, const QString& Codigo, QString& Municipio, QString& Nome)
{
    Municipio.clear();
    Nome.clear();
    if (Codigo.trimmed().isEmpty())
        return;
    if (const auto c = Cidades.Busca(Codigo)) {
        Municipio = c->GetCodmunicipio().trimmed();
        Nome = c->GetCidade().trimmed();
    }
}

// The quotes keep an empty code visible in the message, as ''.
QString codigoCidade(const QString& Codigo)
{
    return QLatin1Char('\'') + Codigo + QLatin1Char('\'');
}

// Adds a line for each gap and goes on, so the user sees them together. It only breaks off, with
// an exception, when the municipality code doesn't begin with two digits.
void validarDestinatario(TSQLConnection* Conexao, const Destinatario& D, QString& Mensagens)
{
    TCidadesDao cidades(Conexao);
    QString municipio, nome;
    cidade(cidades, D.codCidade, municipio, nome);
    // A recipient in "EX" may lack the municipality codes, but the city name is still required.
    const bool exterior = D.estado == QLatin1String("EX");
    if (D.estado.isEmpty())
        Mensagens += QStringLiteral(" - Informar estado do cliente no cadastro de clientes") + kFimLinha;
    if (nome.isEmpty())
        Mensagens += QStringLiteral(" - Informar nome do município do cliente no cadastro de cidades") + kFimLinha;
    if (municipio.isEmpty() && !exterior)
        Mensagens += QStringLiteral(" - Informar código do município do cliente no cadastro de cidades, código cidade ")
                     + codigoCidade(D.codCidade) + kFimLinha;
    // The state is compared only when the country is empty or 1058; a missing code already has its
    // own line above.
    if (!municipio.isEmpty() && (D.codPais.isEmpty() || D.codPais == QLatin1String("1058"))) {
        bool ok = false;
        // The first two digits carry the state: 3550308 gives 35, which must equal the code
        // FRetornaCodigoUF returns for the recipient's state.
        const int uf = municipio.left(2).toInt(&ok);
        // toInt alone would accept a sign, as in "+5", so both characters are tested as digits
        // too.
        if (!ok || !municipio[0].isDigit() || !municipio[1].isDigit())
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(municipio.left(2)));
        if (TClassGerarXmlNfe::FRetornaCodigoUF(D.estado) != uf)
            Mensagens += QStringLiteral(" - Código IBGE difere do código do municipio, verificar UF com o código do "
                                        "município no cadastro de cidades")
                         + kFimLinha;
    }
    if (!D.avulso) {
        QString municipioEntrega, nomeEntrega;
        cidade(cidades, D.codCidadeEntrega, municipioEntrega, nomeEntrega);
        if (municipioEntrega.isEmpty() && !exterior)
            Mensagens += QStringLiteral(" - Informar código do município de entrega no cadastro de cidades, código "
                                        "cidade ")
                         + codigoCidade(D.codCidadeEntrega) + kFimLinha;
    }
    // The e-mail arrives untrimmed, so it is trimmed here for one made of spaces to count as
    // missing.
    if (D.email.trimmed().isEmpty())
        Mensagens += QStringLiteral(" - Informar email no cadastro de clientes") + kFimLinha;
    if (!D.avulso && D.logradouro.isEmpty())
        Mensagens += QStringLiteral(" - Informar o logradouro no cadastro de cliente") + kFimLinha;
    if (D.numero.isEmpty())
        Mensagens += QStringLiteral(" - Informar o número do logradouro no cadastro de cliente") + kFimLinha;
}

}  // namespace validacaoCadastrosDetalhe

void TClassGerarXmlNfe::PValidaCadastroFilial(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Mensagens)
{
    // The branch's checks are those of the NFS-e; that text comes closed
    // (its last ";" turned into "."), and here more lines may follow.
    QString filial = TDadosEmissaoFilial::FValidaCadastrosNFSe(Conexao, CodEmpresa);
    // Reopens the closed text, so "X.\r\n" becomes "X;\r\n". A text with another ending, an empty
    // one included, is added as it is.
    if (filial.endsWith(QLatin1String(".\r\n")))
        filial = filial.left(filial.size() - 3) + validacaoCadastrosDetalhe::kFimLinha;
    Mensagens += filial;
}

// The data comes from two rows, and either may be absent. With neither found, the result is seven
// lines, from the state down to the street number.
void TClassGerarXmlNfe::PValidaCadastroCliente(TSQLConnection* Conexao, const QString& CodCliente, QString& Mensagens)
{
    validacaoCadastrosDetalhe::Destinatario d;
    if (const auto cliente = TClienteDao(Conexao).RetornaCliente(CodCliente)) {
        d.estado = cliente->GetEstado().trimmed();
        d.codCidade = cliente->GetCodcidade().trimmed();
        d.codPais = cliente->GetCodpais().trimmed();
        d.email = cliente->GetEmail();
        d.codCidadeEntrega = cliente->GetCodcidadeent().trimmed();
    }
    if (const auto complemento = TCompclieDao(Conexao).RetornaCompclie(CodCliente)) {
        d.logradouro = complemento->GetEndereconfe().trimmed();
        d.numero = complemento->GetNumeronfe().trimmed();
    }
    validacaoCadastrosDetalhe::validarDestinatario(Conexao, d, Mensagens);
}

// True means that the note has a recipient of its own and it was checked, even if gaps were found.
// False means no such row, with nothing added to the text, so the caller can turn to the customer.
bool TClassGerarXmlNfe::PValidaCadastroDestinatarioAvulso(TSQLConnection* Conexao, const QString&, QString& Mensagens,
                                                          const QString& Serie, const QString& NumNF,
                                                          const QString& CodEmpresa)
{
    const auto avulso = TComplnfDao(Conexao).RetornarComplnf(CodEmpresa, Serie, NumNF);
    if (!avulso)
        return false;
    validacaoCadastrosDetalhe::Destinatario d;
    d.avulso = true;
    d.estado = avulso->GetEstado().trimmed();
    d.codCidade = avulso->GetCodcidade().trimmed();
    d.codPais = avulso->GetCodpais().trimmed();
    d.email = avulso->GetEmail();
    d.numero = avulso->GetNumeronfe().trimmed();
    validacaoCadastrosDetalhe::validarDestinatario(Conexao, d, Mensagens);
    return true;
}

// The text is both returned and left in Mensagens, whose earlier content is lost.
QString TClassGerarXmlNfe::FValidaCadastrosNFe(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Mensagens,
                                               const QString& Serie, const QString& NumNF, const QString& CodCliente)
{
    const QString filial = FStrZero(CodEmpresa, 2);
    const QString cliente = FStrZero(CodCliente, 8);
    Mensagens.clear();
    PValidaCadastroFilial(Conexao, filial, Mensagens);
    // A number or a series alone is enough to look for the note's recipient. With both blank, as
    // before a note exists, the customer is checked directly.
    const bool daNota = !NumNF.trimmed().isEmpty() || !Serie.trimmed().isEmpty();
    if (!daNota || !PValidaCadastroDestinatarioAvulso(Conexao, cliente, Mensagens, Serie, NumNF, filial))
        PValidaCadastroCliente(Conexao, cliente, Mensagens);
    // Closes the list by swapping the last ending: "A;\r\nB;\r\n" becomes "A;\r\nB.\r\n". The test
    // for empty keeps a lone "." from looking like a gap.
    if (!Mensagens.isEmpty())
        Mensagens = Mensagens.left(Mensagens.size() - 3) + QStringLiteral(".\r\n");
    return Mensagens;
}
