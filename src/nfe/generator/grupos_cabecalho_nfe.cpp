/*
 * Builds the header groups of an NF-e: issuer, recipient, delivery place, accountant access,
 * export, purchase and technical contact. Each PGerarTag method creates its group detached, fills
 * the tags in sequence and attaches the result to g_.infNFe as its last step. The methods share
 * g_: PGerarTagDest leaves the recipient's document, name, state and IE indicator there, and the
 * delivery and autXML groups read the document back, so the recipient has to be written before
 * them. Groups with optional data return before creating a node when that data is missing.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/compclie.h"
#include "nfe/generator/dadosresponsaveltecnico_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/paises.h"
#include "refdata/localidades/paises_dao.h"

#include <libxml/tree.h>

namespace gruposCabecalhoDetalhe {

using G = TClassGerarXmlNfe;

// Binds a document and a node so that each call adds one child tag. The tags follow the order of
// the calls, and the NF-e schema fixes that order, so moving a call moves the tag in the XML.
struct Escritor {
    xmlDocPtr d;
    xmlNodePtr no;
    void operator()(const char* Nome, const QString& Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), Valor, true, true);
    }
};

// The returned node has no parent yet. The caller must pass it to PAdicionarNo once it is filled,
// otherwise the group never reaches the XML.
Escritor grupo(TGeracaoNFe& Ger, const char* Nome)
{
    return {Ger.documento, G::FCriarElemento(Ger.documento, QString::fromLatin1(Nome))};
}

// Strips the punctuation before widening to 8 digits, so 1310-100 becomes 1310100 and then
// 01310100.
QString cep(const QString& Texto)
{
    return FStrZero(G::FSomenteNumeros(Texto), 8);
}

struct Cidade {
    QString municipio, nome;
};

// An unknown code gives an empty Cidade instead of a null pointer, so callers can write both
// fields without checking.
Cidade cidade(TGeracaoNFe& G, const QString& Codigo)
{
    const TCidades* c = G.cidade(Codigo);
    return c ? Cidade{c->GetCodmunicipio().trimmed(), c->GetCidade().trimmed()} : Cidade{};
}

// The recipient as its source gives it.
struct Destinatario {
    QString razaoSocial, cgc, bairro, endereco, numero, complemento, codCidade, estado, cepPrincipal, inscEst, telefone,
        codPais, documentoEstrangeiro, inscMunicipal, email, inscricaoSuframa;
    // A second address used instead of the main one when all four of these are filled. Street,
    // number and complement have no second copy.
    QString bairroNfe, estadoNfe, codCidadeNfe, cepNfe;
    Cidade principal, nfe;
    // Set when the data was typed on the invoice itself. It turns off the second address even if
    // the customer's record has one.
    bool avulso = false;
};

}  // namespace gruposCabecalhoDetalhe

// The parameter value 2 wins over the branch's own regime. Otherwise S gives 1, and anything else
// gives 3, including a branch that is not found.
QString TGeradorNFe::FRetornaCRTEmitente()
{
    const TFiliais* filial = g_.filial(g_.codEmpresa);
    const QString regime = filial ? filial->GetRegimetributario().trimmed() : QString();
    if (g_.paranfe->GetCodregtribut().trimmed() == QLatin1String("2"))
        return QStringLiteral("2");
    return regime == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("3");
}

void TGeradorNFe::PGerarTagEmit(const QString& CMunFG)
{
    using namespace gruposCabecalhoDetalhe;
    const TFiliais& f = *g_.filialLogada;
    Escritor emit_ = grupo(g_, "emit");
    emit_("CNPJ", f.GetCgc());
    emit_("xNome", f.GetRazaosocial().trimmed());
    Escritor end = grupo(g_, "enderEmit");
    end("xLgr", f.GetEndereco().trimmed());
    end("nro", f.GetNumero().trimmed());
    end("xCpl", f.GetComplemento().trimmed());
    end("xBairro", f.GetBairro().trimmed());
    // The code comes from the caller and the name from the branch's own city, so the two match
    // only if CMunFG is that city's code.
    end("cMun", CMunFG);
    end("xMun", Nfe::FRemoveAcentos(cidade(g_, f.GetCodcidade()).nome));
    end("UF", f.GetEstado().trimmed());
    end("CEP", cep(f.GetCep()));
    end("cPais", QStringLiteral("1058"));
    end("xPais", QStringLiteral("BRASIL"));
    // Leading zeros go first and the last 11 digits are kept: (011) 3333-4444 becomes 01133334444
    // and then 1133334444.
    end("fone", Nfe::FRemoveZerosEsquerda(Nfe::FSomenteNumeros(f.GetTelefone())).right(11));
    Nfe::PAdicionarNo(emit_.no, end.no);
    emit_("IE", f.GetInscest());
    emit_("IM", f.GetInscmunicipal().trimmed());
    // IM is written even when blank, but CNAE only accompanies a filled IM.
    if (!f.GetInscmunicipal().trimmed().isEmpty())
        emit_("CNAE", f.GetCodcnae().trimmed());
    emit_("CRT", FRetornaCRTEmitente());
    Nfe::PAdicionarNo(g_.infNFe, emit_.no);
}

// Gathers the recipient into one Destinatario from up to three sources, each able to replace the
// one before: customer record, data typed on the invoice, own branch. Only then does it write the
// tags, so the rules further down need not know where a value came from. It also fills the
// recipient fields of g_ that other groups read.
void TGeradorNFe::PGerarTagDest(const QString& CodCliente, bool FilialDestinataria, bool NaoContribuinte)
{
    using namespace gruposCabecalhoDetalhe;
    Destinatario d;
    const auto cliente = TClienteDao(g_.conexao).RetornaCliente(CodCliente);
    const auto complemento = TCompclieDao(g_.conexao).RetornaCompclie(CodCliente);
    // For a registered customer this record is the only source of street, number and complement;
    // without it those tags stay empty.
    if (complemento) {
        d.endereco = complemento->GetEndereconfe();
        d.numero = complemento->GetNumeronfe();
        d.complemento = complemento->GetComplementonfe();
        d.bairroNfe = complemento->GetBairronfe();
        d.estadoNfe = complemento->GetEstadonfe();
        d.codCidadeNfe = complemento->GetCodcidadenfe();
        d.cepNfe = complemento->GetCepnfe();
    }
    if (cliente)
        d.inscricaoSuframa = cliente->GetInscricaoSUFRAMA();
    const auto avulso = TComplnfDao(g_.conexao).RetornarComplnf(g_.codEmpresa, g_.serie, g_.numNF);
    // Replaces the street, number and complement loaded above, but keeps the SUFRAMA registration
    // taken from the customer.
    if (avulso && avulso->GetClienteavulso().trimmed() == QLatin1String("S")) {
        d.avulso = true;
        d.razaoSocial = avulso->GetNome();
        d.cgc = avulso->GetCgccpf();
        d.bairro = avulso->GetBairro();
        d.codCidade = avulso->GetCodcidade();
        d.estado = avulso->GetEstado();
        d.cepPrincipal = avulso->GetCep();
        d.inscEst = avulso->GetInscest();
        d.telefone = avulso->GetFone();
        d.numero = avulso->GetNumeronfe();
        d.complemento = avulso->GetComplementonfe();
        d.codPais = avulso->GetCodpais();
        d.endereco = avulso->GetEndereco();
        d.email = avulso->GetEmail();
        d.inscMunicipal = avulso->GetInscmunicipal();
    } else if (cliente) {
        d.razaoSocial = cliente->GetNome();
        d.cgc = cliente->GetCgccpf();
        d.bairro = cliente->GetBairro();
        d.codCidade = cliente->GetCodcidade();
        d.estado = cliente->GetEstado();
        d.cepPrincipal = cliente->GetCep();
        d.inscEst = cliente->GetInscest();
        d.telefone = cliente->GetFone();
        d.codPais = cliente->GetCodpais();
        d.inscMunicipal = cliente->GetInscmunicipal();
        d.email = cliente->GetEmail();
    }
    // With the branch as recipient, everything read so far is dropped, SUFRAMA registration
    // included, and only the avulso mark survives. The branch's district, city, state and CEP fill
    // both addresses, so either choice below gives the same result. The three ST adjustment cases
    // keep the customer.
    if (FilialDestinataria && !g_.ajusteST3 && !g_.ressarcimentoICMSST && !g_.restituicaoICMSST) {
        const TFiliais* filial = g_.filial(g_.codEmpresa);
        const bool avulsoAntes = d.avulso;
        d = Destinatario{};
        d.avulso = avulsoAntes;
        if (filial) {
            d.razaoSocial = filial->GetRazaosocial();
            d.cgc = filial->GetCgc();
            d.bairro = d.bairroNfe = filial->GetBairro();
            d.endereco = filial->GetEndereco();
            d.numero = filial->GetNumero();
            d.complemento = filial->GetComplemento();
            d.codCidade = d.codCidadeNfe = filial->GetCodcidade();
            d.estado = d.estadoNfe = filial->GetEstado();
            d.cepPrincipal = d.cepNfe = filial->GetCep();
            d.telefone = filial->GetTelefone();
            d.inscEst = filial->GetInscest();
            d.inscMunicipal = filial->GetInscmunicipal();
            d.email = filial->GetEmail();
        }
    }
    // Looked up only now, because the sources above may have replaced the city codes.
    d.principal = cidade(g_, d.codCidade);
    d.nfe = cidade(g_, d.codCidadeNfe);

    const bool exterior = g_.exportacao || g_.importacao;
    // One blank field among the four rejects the whole second address, so district, city and state
    // are never mixed from two places.
    const bool enderecoNfe = !d.bairroNfe.trimmed().isEmpty() && !d.estadoNfe.trimmed().isEmpty()
                             && !d.codCidadeNfe.trimmed().isEmpty() && !d.cepNfe.trimmed().isEmpty();
    const QString cgc = d.cgc.trimmed();
    const QString inscEst = d.inscEst.trimmed();
    const bool semIE = inscEst == QLatin1String("ISENTO") || inscEst == QLatin1String("NAO INSCRITO");

    Escritor dest = grupo(g_, "dest");
    // Cleared first so that a foreign recipient leaves it empty rather than keeping an earlier
    // value.
    g_.documentoDestinatario.clear();
    if (!exterior) {
        // Length alone decides: more than 11 characters is a CNPJ widened to 14, anything else a
        // CPF widened to 11. A CPF stored with 10 digits thus gets its leading zero back.
        g_.documentoDestinatario = FStrZero(cgc, cgc.size() > 11 ? 14 : 11);
        dest(cgc.size() > 11 ? "CNPJ" : "CPF", g_.documentoDestinatario);
    } else {
        dest("idEstrangeiro", d.documentoEstrangeiro.trimmed());
    }
    g_.nomeDestinatario = d.razaoSocial.trimmed();
    dest("xNome", g_.nomeDestinatario);
    Escritor end = grupo(g_, "enderDest");
    end("xLgr", Nfe::FRemoveAcentos(d.endereco));
    end("nro", d.numero.trimmed());
    end("xCpl", Nfe::FRemoveAcentos(d.complemento));
    end("xBairro", Nfe::FRemoveAcentos(!d.avulso && enderecoNfe ? d.bairroNfe : d.bairro));
    QString cMun, xMun, uf;
    // A foreign recipient takes fixed values here whatever its address says. The same uf and cMun
    // feed the free trade area check and g_.ufDestinatario below.
    if (exterior) {
        cMun = QStringLiteral("9999999");
        xMun = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    } else if (!d.avulso && enderecoNfe) {
        cMun = d.nfe.municipio;
        xMun = d.nfe.nome;
        uf = d.estadoNfe.trimmed();
    } else {
        cMun = d.principal.municipio;
        xMun = d.principal.nome;
        uf = d.estado.trimmed();
    }
    end("cMun", cMun);
    end("xMun", xMun);
    end("UF", uf);
    // Follows the same choice of address as the district. A blank main CEP leaves the tag out,
    // since padding it would give a made-up code.
    if (!d.avulso && enderecoNfe)
        end("CEP", cep(d.cepNfe));
    else if (!d.cepPrincipal.trimmed().isEmpty())
        end("CEP", cep(d.cepPrincipal));
    if (!exterior) {
        end("cPais", QStringLiteral("1058"));
        end("xPais", QStringLiteral("BRASIL"));
    } else if (!d.codPais.trimmed().isEmpty()) {
        end("cPais", d.codPais.trimmed());
        // Stays empty when no country matches, and xPais is then written empty.
        QString nomePais;
        if (const auto paises = paises::TPaisesDao(g_.conexao).Lista())
            for (const auto* p : paises->Itens())
                if (p->GetCodpais().trimmed() == d.codPais.trimmed())
                    nomePais = p->GetNomepais().trimmed();
        end("xPais", nomePais);
    }
    // Here the cut to 11 digits comes before the zeros are removed: 5501133334444 gives
    // 01133334444 and then 1133334444.
    end("fone", Nfe::FRemoveZerosEsquerda(Nfe::FSomenteNumeros(d.telefone).right(11)));
    Nfe::PAdicionarNo(dest.no, end.no);
    QString indIEDest;
    // The order matters. Foreign always gives 9, and an exempt registration gives 2 even when
    // NaoContribuinte is set, because it is tested first. A filled number gives 1 only if
    // NaoContribuinte is false.
    if (exterior)
        indIEDest = QStringLiteral("9");
    else if (semIE)
        indIEDest = QStringLiteral("2");
    else if (inscEst.isEmpty() || NaoContribuinte)
        indIEDest = QStringLiteral("9");
    else
        indIEDest = QStringLiteral("1");
    dest("indIEDest", indIEDest);
    // The shared copy is blank for 9, so its readers see only 1 or 2.
    g_.indIEDest = indIEDest == QLatin1String("9") ? QString() : indIEDest;
    if (!exterior && !inscEst.isEmpty() && !semIE)
        dest("IE", Nfe::FSomenteNumeros(inscEst));
    if (!d.inscricaoSuframa.trimmed().isEmpty() && TFuncoes::ValidarAreaLivreComercio(uf, cMun, false))
        dest("ISUF", d.inscricaoSuframa);
    if (!d.inscMunicipal.trimmed().isEmpty())
        dest("IM", Nfe::FSomenteNumeros(d.inscMunicipal));
    dest("email", d.email.trimmed());
    g_.ufDestinatario = uf;
    Nfe::PAdicionarNo(g_.infNFe, dest.no);
}

// Repeats the document and name that PGerarTagDest left in g_, and takes the address from the
// invoice's own delivery fields. The document is already padded there, so its length of 14 or 11
// tells CNPJ from CPF.
void TGeradorNFe::PGerarTagEntrega()
{
    using namespace gruposCabecalhoDetalhe;
    Escritor e = grupo(g_, "entrega");
    e(g_.documentoDestinatario.size() > 11 ? "CNPJ" : "CPF", g_.documentoDestinatario);
    e("xNome", g_.nomeDestinatario);
    e("xLgr", Nfe::FRemoveAcentos(g_.campo("ENDERECO_LOCAL_ENTREGA")));
    e("nro", g_.campo("NUMERO_LOCAL_ENTREGA"));
    e("xCpl", Nfe::FRemoveAcentos(g_.campo("COMPLEMENTO_LOCAL_ENTREGA")));
    e("xBairro", Nfe::FRemoveAcentos(g_.campo("BAIRRO_LOCAL_ENTREGA")));
    const Cidade c = cidade(g_, g_.campo("CODCIDADE_LOCAL_ENTREGA"));
    e("cMun", c.municipio);
    e("xMun", Nfe::FRemoveAcentos(c.nome));
    e("UF", g_.campo("ESTADO_LOCAL_ENTREGA"));
    e("CEP", cep(g_.campo("CEP_LOCAL_ENTREGA")));
    e("cPais", QStringLiteral("1058"));
    e("xPais", QStringLiteral("BRASIL"));
    Nfe::PAdicionarNo(g_.infNFe, e.no);
}

// Writes at most one authorised document, the accountant's CNPJ before the CPF. One equal to the
// recipient's is passed over, so a CNPJ that matches the recipient still lets the CPF through;
// with neither left, no group is written.
void TGeradorNFe::PGerarTagAutXML()
{
    using namespace gruposCabecalhoDetalhe;
    const QString cnpj = g_.filialLogada->GetCnpjcontador().trimmed();
    const QString cpf = g_.filialLogada->GetCpfcontador().trimmed();
    const char* tag = nullptr;
    QString valor;
    if (!cnpj.isEmpty() && cnpj != g_.documentoDestinatario) {
        tag = "CNPJ";
        valor = cnpj;
    } else if (!cpf.isEmpty() && cpf != g_.documentoDestinatario) {
        tag = "CPF";
        valor = cpf;
    }
    if (!tag)
        return;
    Escritor a = grupo(g_, "autXML");
    a(tag, valor);
    Nfe::PAdicionarNo(g_.infNFe, a.no);
}

void TGeradorNFe::PGerarTagExporta()
{
    using namespace gruposCabecalhoDetalhe;
    QString uf, local, despacho;
    if (!TComplnfeDao(g_.conexao).RetornaLocalExportacao(g_.codEmpresa, g_.numNF, g_.serie, uf, local, despacho))
        return;
    // The group is all or nothing: one blank among the three leaves it out.
    if (uf.isEmpty() || local.isEmpty() || despacho.isEmpty())
        return;
    Escritor e = grupo(g_, "exporta");
    e("UFSaidaPais", uf);
    e("xLocExporta", local);
    e("xLocDespacho", despacho);
    Nfe::PAdicionarNo(g_.infNFe, e.no);
}

// One filled field is enough for the group, and the other two tags are then written empty. Errors
// are rethrown with a prefix naming this tag.
void TGeradorNFe::PGerarTagCompra()
{
    using namespace gruposCabecalhoDetalhe;
    try {
        const QString empenho = g_.campo("NOTAEMPENHO");
        const QString pedido = g_.campo("NUMEROPEDIDO");
        const QString contrato = g_.campo("NUMEROCONTRATO");
        if (empenho.isEmpty() && pedido.isEmpty() && contrato.isEmpty())
            return;
        Escritor c = grupo(g_, "compra");
        c("xNEmp", empenho);
        c("xPed", pedido);
        c("xCont", contrato);
        Nfe::PAdicionarNo(g_.infNFe, c.no);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao gerar a tag de compra.\r") + MensagemDe(e));
    }
}

void TGeradorNFe::PGerarTagInfRespTec()
{
    using namespace gruposCabecalhoDetalhe;
    TParametrosBO* parametros = g_.parametros.get();
    const QString estados = parametros->RetornaParaDiv(QStringLiteral("UF_GERARESPONSAVELTECNICO"))->GetCampoString();
    // The empty test is needed because contains returns true for an empty string, which would let
    // a branch without a state through.
    if (g_.ufFilialLogada.isEmpty() || !estados.contains(g_.ufFilialLogada))
        return;
    TResponsavelTecnico responsavel;
    if (!TDadosresponsaveltecnicoDao(g_.conexao).RetornaResponsavel(g_.ufFilialLogada, responsavel))
        return;
    // Cuts to the limit first and trims after, so the result may be shorter. A carriage return
    // becomes a space and a line feed vanishes, so a CRLF pair leaves one space.
    const auto texto = [](const QString& Valor, int Tamanho) {
        QString t = Nfe::FRemoveAcentos(Valor.left(Tamanho).trimmed());
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.remove(QLatin1Char('\n'));
        return t;
    };
    Escritor r = grupo(g_, "infRespTec");
    r("CNPJ", responsavel.Cnpj);
    r("xContato", texto(responsavel.NomeContato, 60));
    r("email", texto(responsavel.Email, 60));
    r("fone", texto(responsavel.Telefone, 14));
    if (responsavel.EnviarDadosCsrt == 1) {
        // Going through a number normalises the width: 1 and 001 both give 01, and text that is
        // not a number gives 00.
        r("idCSRT", FStrZero(QString::number(responsavel.IdCsrt.trimmed().toInt()), 2));
        // The hash depends on the access key, so g_.chave must be set before this method runs.
        r("hashCSRT", Nfe::FHashCSRT(g_.chave, responsavel.Csrt.trimmed()));
    }
    Nfe::PAdicionarNo(g_.infNFe, r.no);
}
