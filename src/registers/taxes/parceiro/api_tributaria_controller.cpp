/*
 * Asks the tax partner for the taxation of a list of products and applies the answer to the
 * product register and the tax profiles. PConsultaPerfilImposto drives it: it checks the settings,
 * builds the request, calls the service, then in one transaction imports the profiles and notes
 * the unanswered products. One shared instance holds the state of the running query (codes,
 * references, operation, direction, query-only mode, result), which the helpers read instead of
 * taking it as parameters. So the helpers count on that method having set it first. Query-only
 * mode leaves the product and its links unchanged but may still write registers and profiles.
 */
#include "registers/taxes/parceiro/api_tributaria_controller.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/log/log_arquivo.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro_dao.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_filial_dao.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/impostos/perfil/perfilimposto_itens_dao.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "refdata/fiscal/codcest.h"
#include "refdata/fiscal/codcest_dao.h"
#include "registers/taxes/gtin_controller.h"
#include "registers/taxes/natreceita_dao.h"
#include "registers/taxes/parceiro/api_tributaria_service.h"
#include "registers/taxes/parceiro/consultas_parceiro_tributario.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include <QSet>

namespace {

// Text for a nature PAtualizaNatReceita has to create, since the answer is read for the code
// alone.
const QString kDescricaoNatReceita =
    QStringLiteral("CODIGO DE RECEITA ORIUNDO DA IMENDES. A DESCRICAO DESTA NATUREZA DEVE SER CORRIGIDA MANUALMENTE");

// Holds the one instance behind a function so that get and destruirInstancia reach the same
// pointer, which is created on first use.
std::unique_ptr<TAPITributariaController>& instanciaController()
{
    static std::unique_ptr<TAPITributariaController> s;
    return s;
}

double numero(const QString& Texto)
{
    return Texto.trimmed().toDouble();
}

// CST of three characters and CSOSN of four: the origin digit the partner
// may leave out goes in front.
QString cstCompleto(const QString& Cst)
{
    // "60" becomes "060"; a text of any other length stays as it is.
    return Cst.size() == 2 ? QLatin1Char('0') + Cst : Cst;
}

QString csosnCompleto(const QString& Csosn)
{
    // "102" becomes "0102", the same rule one character longer.
    return Csosn.size() == 3 ? QLatin1Char('0') + Csosn : Csosn;
}

// Exempt and untaxed CSTs (x40, x41) carry no ICMS rate nor base.
bool semIcms(const QString& Cst)
{
    // Skips the origin digit, so Cst must already be completed: "040" gives "40", but a bare "40"
    // would give "0" and be taken as taxed.
    const QString situacao = Cst.mid(1, 2);
    return situacao == QLatin1String("40") || situacao == QLatin1String("41");
}

void preencheUF(TPerfilimposto_tributacao_uf& Linha, const TJSONTributacoesUF& t)
{
    // Completed first, because the stored CST and both semIcms tests below need the
    // three-character form.
    const QString cst = cstCompleto(t.cst);
    Linha.SetCst(cst);
    Linha.SetCsosn(csosnCompleto(t.csosn));
    Linha.SetCfop(t.cfop);
    Linha.SetAliqicms(semIcms(cst) ? 0 : numero(t.aliqIcms));
    Linha.SetBaseicms(semIcms(cst) ? 0 : numero(t.baseIcms));
    Linha.SetAliqicmsst(numero(t.aliqIcmsSt));
    Linha.SetBaseicmsst(numero(t.baseIcmsSt));
    Linha.SetMvaicmsst(numero(t.mvaIcmsSt));
    Linha.SetAliqfcp(numero(t.aliqFcp));
    // The answer's one FCP rate fills both the own FCP and the tax substitution one.
    Linha.SetAliqfcpst(numero(t.aliqFcp));
}

// IPI and PIS/COFINS of the answer; the answer's one CST serves both.
void preencheTributacao(TPerfilimposto_tributacao& Linha, const TJSONTributacoes& t, bool Entrada)
{
    Linha.SetAliqipi(numero(t.aliqIpi));
    Linha.SetCstipi(t.cstIpi);
    // Purchases and sales have separate PIS/COFINS fields, so an answer for one direction leaves
    // the other's values in the row. The IPI fields above are shared by both.
    if (Entrada) {
        Linha.SetCstpisEntrada(t.cstCofins);
        Linha.SetAliqpisEntrada(numero(t.aliqPis));
        Linha.SetCstcofinsEntrada(t.cstCofins);
        Linha.SetAliqcofinsEntrada(numero(t.aliqCofins));
    } else {
        Linha.SetCstpis(t.cstCofins);
        Linha.SetAliqpis(numero(t.aliqPis));
        Linha.SetCstcofins(t.cstCofins);
        Linha.SetAliqcofins(numero(t.aliqCofins));
    }
}

QString regimeDaFilial(const TFiliais& f)
{
    // "S" gives "SN", or "SS" when the branch exceeds the gross revenue sublimit; "P" gives "LP"
    // and "R" gives "LR". Any other letter sends an empty regime.
    const QString letra = f.GetRegimetributario().trimmed().toUpper();
    if (letra == QLatin1String("S"))
        return f.GetExcesso_Sublimite_Rec_Bruta() == 1 ? QStringLiteral("SS") : QStringLiteral("SN");
    if (letra == QLatin1String("P"))
        return QStringLiteral("LP");
    if (letra == QLatin1String("R"))
        return QStringLiteral("LR");
    return {};
}

}  // namespace

// Defined here, where TImposto is a complete type, because destroying or replacing the result also
// destroys the Imposto it owns.
TConsultaPerfilImpostoRetorno::TConsultaPerfilImpostoRetorno() = default;
TConsultaPerfilImpostoRetorno::~TConsultaPerfilImpostoRetorno() = default;
TConsultaPerfilImpostoRetorno::TConsultaPerfilImpostoRetorno(TConsultaPerfilImpostoRetorno&&) noexcept = default;
TConsultaPerfilImpostoRetorno& TConsultaPerfilImpostoRetorno::operator=(TConsultaPerfilImpostoRetorno&&) noexcept =
    default;

// The shared instance outlives each query, so its result is emptied before the next one; otherwise
// a code or message of an earlier product would be handed out again.
void TConsultaPerfilImpostoRetorno::Limpar()
{
    Sucesso = false;
    CodCEST.clear();
    CodClasFis.clear();
    CodNatReceita.clear();
    Mensagem.clear();
    IdPerfilImposto = 0;
    Imposto.reset();
}

TAPITributariaController::TAPITributariaController() = default;
TAPITributariaController::~TAPITributariaController() = default;

// Each call switches the shared instance to the connection given and empties its result. A pointer
// kept from an earlier call therefore works on the connection of the latest one.
TAPITributariaController* TAPITributariaController::get(TSQLConnection* Conexao)
{
    auto& s = instanciaController();
    if (!s) {
        s.reset(new TAPITributariaController);
        s->log_ = std::make_unique<TLogArquivo>(QStringLiteral("ParceiroTributario"), false);
    }
    // Without a connection the program's main one is used, even if the previous call had given
    // another.
    s->conexao_ = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
    s->retorno_.Limpar();
    return s.get();
}

// Pointers obtained from get are dangling after this; the next get creates a new instance.
void TAPITributariaController::destruirInstancia()
{
    instanciaController().reset();
}

// CodProds, Referencias and Descricoes are parallel lists, matched by index. Refusals come back in
// Retorno.Mensagem with Sucesso false; exceptions end here and are not passed on, so the caller
// has to test Sucesso.
void TAPITributariaController::PConsultaPerfilImposto(const TJSONDestinatario& Destinatario,
                                                      const QStringList& CodProds,
                                                      const QString& CodOper,
                                                      bool Entrada,
                                                      const QStringList& Referencias,
                                                      const QStringList& Descricoes,
                                                      bool ApenasConsulta,
                                                      bool RetornarImposto,
                                                      TConsultaPerfilImpostoRetorno& Retorno)
{
    // Emptied before the references are looked up below: PRetornaReferencia searches these lists
    // first and would otherwise answer with a reference from the previous query.
    codigos_.clear();
    referencias_.clear();
    retorno_.Limpar();
    // Set at once because the early returns below leave without copying retorno_ to the caller.
    Retorno.Sucesso = false;
    log_->Info(this, QStringLiteral("Consultando perfil imposto"));
    codOper_ = CodOper;
    apenasConsulta_ = ApenasConsulta;
    entrada_ = Entrada;
    try {
        auto* parceiro = TParceiroTributarioBO::getInstancia(conexao_);
        if (!parceiro->UtilizaParceiroTributario()) {
            Retorno.Mensagem = QStringLiteral("Não existe parceiro configurado");
            log_->Erro(this, Retorno.Mensagem);
            return;
        }
        if (codOper_.isEmpty()) {
            // A sale without an operation falls back on the one in the partner's settings; a
            // purchase has no such default and is refused.
            if (Entrada) {
                Retorno.Mensagem = QStringLiteral("Não foi informado um tipo de operação");
                log_->Erro(this, QStringLiteral("Erro ao consultar perfil de imposto para uma entrada. Motivo: ")
                                     + Retorno.Mensagem);
                return;
            }
            codOper_ = parceiro->RetornaParceiroTributario().GetCodOper();
        }

        QStringList referencias;
        // References given by the caller are taken as they are, with no lookup in the product
        // register.
        if (!Referencias.isEmpty()) {
            referencias = Referencias;
        } else {
            for (const QString& codigo : CodProds) {
                const QString referencia = PRetornaReferencia(codigo);
                if (referencia.trimmed().isEmpty())
                    log_->Info(this,
                               QStringLiteral("Produto ") + codigo
                                   + QStringLiteral(" não tem referência e será consultado como código interno."));
                referencias << referencia;
            }
        }
        if (referencias.isEmpty())
            return;
        // Stored only now, after the lookups; from here on both PRetorna functions answer from
        // these lists before going to the database.
        codigos_ = CodProds;
        referencias_ = referencias;
        // Keeps the lists the same length, as the request loop reads both at the same index. Three
        // codes with one reference get two empty ones, and those two products are asked for by
        // code.
        while (referencias_.size() < codigos_.size())
            referencias_ << QString();

        // Tested before anything is sent, so an unconfigured recipient costs no call to the
        // partner.
        if (Destinatario.caracTrib == 99) {
            Retorno.Mensagem = QStringLiteral("Característica tributária do destinatário não foi configurada");
            log_->Erro(this, QStringLiteral("Não foi possível realizar a Integração Tributária. Motivo: Movanta - "
                                            "Característica tributária do destinatário não foi configurada."));
            return;
        }

        // The request (FMontaEnvio): the logged branch and one entry per
        // product, by reference when it is a valid GTIN, else by code.
        TFiliais* filial = TSessao::get()->RetornaFilial();
        TJSONEnvioPerfilImposto envio;
        parceiro->RetornaNomeParceiro(envio.parceiro);
        envio.cnpj = filial->GetCgc();
        envio.regimeTribut = regimeDaFilial(*filial);
        envio.uf = filial->GetEstado();
        envio.cnae = filial->GetCodcnae();
        // The request keeps a pointer to the caller's object, which must stay alive until
        // ConsultarPerfilImposto returns.
        envio.destinatario = &Destinatario;
        QStringList internos;
        TProdutoDaoImpl produtos(conexao_);
        TConsultasParceiroTributario consultas(conexao_);
        for (int i = 0; i < codigos_.size(); ++i) {
            TJSONProdutos p;
            const QString referencia = referencias_.at(i);
            // A missing or invalid GTIN makes the product internal: it is sent under its own code,
            // and the answer is later matched by that code instead of by reference.
            if (!referencia.trimmed().isEmpty() && TGTINController::get()->FValidaGTIN(referencia, false)) {
                p.codigo = referencia;
                p.interno = false;
            } else {
                p.codigo = codigos_.at(i);
                p.interno = true;
                // Remembered so that the marking can wait for the transaction after the answer; a
                // failed call to the partner marks no product.
                internos << codigos_.at(i);
            }
            // A description from the caller wins over the registered one; an empty or missing
            // entry falls back on the register.
            if (i < Descricoes.size() && !Descricoes.at(i).isEmpty())
                p.descricao = Descricoes.at(i);
            else
                produtos.RetornaDescricao(codigos_.at(i), p.descricao);
            p.ncm = consultas.NcmDoProduto(codigos_.at(i));
            envio.produtos.Add(p);
        }

        // Called before the transaction opens, so that this method holds none open while it waits
        // for the partner.
        std::unique_ptr<TJSONRetorno> resposta =
            TAPITributariaService::getInstancia(conexao_)->ConsultarPerfilImposto(envio);

        // Everything the answer changes is written together: nothing of it
        // stays when any step fails.
        conexao_->ExecutarEmTransacao([&] {
            for (const QString& codigo : internos)
                TCompprodDaoImpl(conexao_).MarcarInternoIntegracao(codigo, filial->GetCodempresa(), true);
            if (resposta->perfis.Count() > 0) {
                if (RetornarImposto) {
                    // The profiles are imported here too, but success then means that an Imposto
                    // could be built from the answer, whatever the import returned.
                    FImportaPerfis(*resposta);
                    retorno_.Sucesso = FMontaImposto(*resposta);
                } else {
                    retorno_.Sucesso = FImportaPerfis(*resposta);
                }
            }
            // Both motive and message of these notes stay empty; an answer may bring profiles and
            // unanswered products together.
            if (resposta->produtosSemRetorno.Count() > 0)
                PRegistraSemRetorno(*resposta, {}, {});
        });
        // The partner's own message, cut to 190 characters, is used when no profile came. With
        // profiles, the message FImportaPerfis left is kept.
        if (resposta->perfis.Count() == 0 && !resposta->cabecalho.mensagem.trimmed().isEmpty())
            retorno_.Mensagem = resposta->cabecalho.mensagem.left(190);

        // Copied after the transaction has ended, so a failed write hands the caller none of these
        // values. Imposto is moved, which leaves the shared result without it.
        Retorno.Sucesso = retorno_.Sucesso;
        Retorno.CodCEST = retorno_.CodCEST;
        Retorno.CodClasFis = retorno_.CodClasFis;
        Retorno.CodNatReceita = retorno_.CodNatReceita;
        Retorno.Mensagem = retorno_.Mensagem;
        Retorno.IdPerfilImposto = retorno_.IdPerfilImposto;
        Retorno.Imposto = std::move(retorno_.Imposto);
    } catch (const std::exception& e) {
        // The exception has already left ExecutarEmTransacao at this point; its text goes to the
        // log.
        Retorno.Sucesso = false;
        log_->Erro(this, QStringLiteral("Erro ao tentar consultar perfil de imposto. Motivo: ") + MensagemDe(e));
    }
}

// Answers from the current query's lists first, so that a reference the caller supplied counts
// even if the register holds another. While PConsultaPerfilImposto is still collecting references
// the lists are empty and the register answers.
QString TAPITributariaController::PRetornaReferencia(const QString& CodProd)
{
    const QString codigo = CodProd.trimmed();
    if (!codigos_.isEmpty()) {
        for (int i = 0; i < codigos_.size(); ++i) {
            if (codigos_.at(i).trimmed() == codigo)
                return referencias_.value(i);
        }
    }
    return TConsultasParceiroTributario(conexao_).ReferenciaDoProduto(codigo);
}

// The reverse of PRetornaReferencia, tolerant of leading zeros in the answer. "00789" is tried as
// "00789", "0789" and "789", longest first, so an exact match wins over a shortened one. Empty
// when no product has the reference.
QString TAPITributariaController::PRetornaCodProd(const QString& Referencia)
{
    const QString referencia = Referencia.trimmed();
    int zeros = 0;
    while (zeros < referencia.size() && referencia.at(zeros) == QLatin1Char('0'))
        ++zeros;
    // All cuts are tried on the query's own products before the first database search; a product
    // that was asked for wins over another in the register with a closer reference.
    if (!referencias_.isEmpty()) {
        for (int corte = 0; corte <= zeros; ++corte) {
            const QString parte = referencia.mid(corte);
            for (int i = 0; i < referencias_.size(); ++i) {
                if (referencias_.at(i).trimmed() == parte)
                    return codigos_.value(i);
            }
        }
    }
    TConsultasParceiroTributario consultas(conexao_);
    for (int corte = 0; corte <= zeros; ++corte) {
        const QString codigo = consultas.CodigoPorReferencia(referencia.mid(corte));
        if (!codigo.isEmpty())
            return codigo;
    }
    return {};
}

// Lists the branches a profile should gain: active ones with the logged branch's state, tax regime
// and sublimit situation, as the partner's answer was given for that combination. With an
// IdPerfil, those already linked are left out, so the list can be inserted without repeating a
// branch.
std::unique_ptr<TColPerfilimposto_filial> TAPITributariaController::FRetornaFiliaisPerfil(int IdPerfil)
{
    TSessao* sessao = TSessao::get();
    const TFiliais* logada = sessao->RetornaFilial();
    // The session loads its branches on demand; if they are still missing after that, the list
    // comes back empty.
    if (!sessao->Filiais())
        sessao->DefineColecaoFiliais();
    QSet<QString> vinculadas;
    if (IdPerfil > 0) {
        if (const auto atuais = TPerfilimposto_filialDAO(conexao_).Listar(perfilImposto::DoPerfil(IdPerfil))) {
            for (const TPerfilimposto_filial* f : atuais->Itens())
                vinculadas.insert(f->GetCodempresa().trimmed());
        }
    }
    auto lista = std::make_unique<TColPerfilimposto_filial>();
    if (!sessao->Filiais())
        return lista;
    for (const TFiliais* f : sessao->Filiais()->Itens()) {
        if (f->GetFilialativa().trimmed() != QLatin1String("S") || f->GetEstado() != logada->GetEstado()
            || f->GetRegimetributario() != logada->GetRegimetributario()
            || f->GetExcesso_Sublimite_Rec_Bruta() != logada->GetExcesso_Sublimite_Rec_Bruta())
            continue;
        if (vinculadas.contains(f->GetCodempresa().trimmed()))
            continue;
        auto linha = new TPerfilimposto_filial;
        linha->SetCodempresa(f->GetCodempresa());
        // A new profile has no ID yet, so its rows are left without one.
        if (IdPerfil > 0)
            linha->SetId_perfilimposto(IdPerfil);
        lista->Adiciona(linha);
    }
    return lista;
}

// Looks for a profile of the operation whose CST and CSOSN agree with the answer. Returns its ID,
// 0 when none was found and a new one may be created, or -1 when the product's own profile
// disagrees and blocks the import. Outside query-only mode, disagreeing profiles lose their link
// to the product on the way.
int TAPITributariaController::FRetornaPerfilCompativel(const QString& CodProd, TJSONColTributacoesUF& TributacoesUF)
{
    // Completed in place before comparing, so that an answered "60" does not differ from a stored
    // "060". The caller's rows stay completed.
    for (int i = 0; i < TributacoesUF.Count(); ++i) {
        TJSONTributacoesUF& t = TributacoesUF.GetItem(i);
        t.cst = cstCompleto(t.cst);
        t.csosn = csosnCompleto(t.csosn);
    }
    auto* perfis = TPerfilImpostoController::getInstancia();
    const QString filial = TSessao::get()->RetornaFilial()->GetCodempresa();
    // Every candidate is compared once: a search whose candidates all keep
    // disagreeing still ends.
    QSet<int> examinados;
    int resultado = 0;
    for (;;) {
        const auto proprio = perfis->RetornaPerfilImposto(CodProd, filial, codOper_, {}, {});
        const bool temProprio = proprio && proprio->GetId() > 0;
        QList<int> candidatos;
        // A product with a profile for this operation is compared with that one alone; the
        // operation's other profiles become candidates when it has none.
        if (temProprio) {
            candidatos << proprio->GetId();
        } else if (const auto ids = perfis->RetornaIdsPerfisOperacao(codOper_, filial)) {
            for (const QString& id : *ids)
                candidatos << id.toInt();
        }
        if (candidatos.isEmpty())
            return resultado;
        bool desvinculou = false;
        bool examinou = false;
        for (int candidato : candidatos) {
            if (examinados.contains(candidato))
                continue;
            examinados.insert(candidato);
            examinou = true;
            const auto guardadas = perfis->RetornaTributacoesUF(candidato, 0);
            if (!guardadas || guardadas->Count() == 0)
                break;
            // Just states present on both sides are compared, and just by CST and CSOSN. A state
            // missing from either side, or a different rate, is no disagreement; FImportaPerfis
            // updates or inserts those afterwards.
            bool difere = false;
            for (const TPerfilimposto_tributacao_uf* g : guardadas->Itens()) {
                for (int i = 0; i < TributacoesUF.Count() && !difere; ++i) {
                    const TJSONTributacoesUF& t = TributacoesUF.GetItem(i);
                    if (t.uf.trimmed() == g->GetUf().trimmed()
                        && (t.cst.trimmed() != g->GetCst().trimmed() || t.csosn.trimmed() != g->GetCsosn().trimmed()))
                        difere = true;
                }
                if (difere)
                    break;
            }
            if (!difere)
                return candidato;
            // Query-only mode leaves the product's links as they are.
            if (!apenasConsulta_) {
                TPerfilimposto_itensDAO(conexao_).Desvincular(candidato, CodProd);
                desvinculou = true;
            }
        }
        // Product linked to profile 7, stored CST "000", answer "060": in query-only mode the
        // result is -1 at once. Otherwise the link is removed and the search repeats; if no own
        // profile is found then, the operation's profiles are tried, 7 is skipped as examined, and
        // a matching 9 is returned.
        resultado = temProprio ? -1 : 0;
        // Another pass makes sense just after a link was removed, since that alone changes what
        // the search finds.
        if (!desvinculou || !examinou)
            return resultado;
    }
}

// Takes each product of each profile through the same steps: find its code, update its
// classification, CEST and revenue nature, then update a compatible profile or create one, and
// link it. Returns true when at least one product got a profile. A refused product does not stop
// the others. It runs inside the caller's transaction, and an exception undoes all of it.
bool TAPITributariaController::FImportaPerfis(TJSONRetorno& Resposta)
{
    bool importou = false;
    auto* perfis = TPerfilImpostoController::getInstancia();
    for (int p = 0; p < Resposta.perfis.Count(); ++p) {
        TJSONPerfilImposto& perfil = Resposta.perfis.GetItem(p);
        for (int k = 0; k < perfil.produtos.Count(); ++k) {
            const TJSONPerfilProdutos& produto = perfil.produtos.GetItem(k);
            const bool interno = produto.codInterno == QLatin1String("S");
            // Mirrors the request: products sent by code come back marked "S" with that code, the
            // others with the reference, which has to be turned back into a code.
            const QString codigo = interno ? produto.codProduto.trimmed() : PRetornaCodProd(produto.codProduto);
            if (codigo.isEmpty())
                continue;
            const TJSONTributacoes& federais = perfil.tributacoes;
            // These three updates do not depend on the profile: they stay even when the product is
            // refused below for its taxation. An empty field in the answer leaves the product's
            // value alone.
            if (!federais.ncm.trimmed().isEmpty())
                PAtualizaNCM(federais.ncm, codigo);
            // The register is searched by the code without dots: "12.345.67" becomes "1234567".
            // The profile's description serves if the CEST has to be created.
            if (!federais.cest.trimmed().isEmpty())
                PAtualizaCEST(QString(federais.cest).remove(QLatin1Char('.')).trimmed(), perfil.descricao.trimmed(),
                              codigo);
            if (!federais.nri.trimmed().isEmpty())
                PAtualizaNatReceita(federais.nri, codigo);

            const int id = FRetornaPerfilCompativel(codigo, perfil.tributacoesUF);
            // The message holds one text, so with several refused products the last one remains;
            // the log has them all.
            if (id == -1) {
                retorno_.Mensagem = QStringLiteral("Já existe um perfil vinculado ao produto ") + codigo
                                    + QStringLiteral(" para a operação ") + codOper_
                                    + QStringLiteral(
                                        " mas os dados da tributação por UF são diferentes. Logo não "
                                        "será possível realizar a integração do produto nesta operação.");
                log_->Erro(this, retorno_.Mensagem);
                continue;
            }
            // A purchase can update an existing profile but does not create one, so the product is
            // left without a profile.
            if (id == 0 && entrada_) {
                retorno_.Mensagem = QStringLiteral(
                    "Não existe um perfil relacionado com a operação informada para vincular ao produto.");
                log_->Erro(this, retorno_.Mensagem);
                continue;
            }
            if (id > 0) {
                // The profile may have been made before some branches existed or qualified; the
                // missing ones are added, the present ones stay.
                TPerfilimposto_filialDAO(conexao_).InserirLista(*FRetornaFiliaisPerfil(id));
                TPerfilimposto_tributacaoDAO tributacoes(conexao_);
                const auto tributacao = tributacoes.Retornar(id);
                if (tributacao) {
                    preencheTributacao(*tributacao, federais, entrada_);
                    tributacoes.Atualizar(*tributacao);
                }
                TPerfilimposto_tributacao_ufDAO ufs(conexao_);
                for (int u = 0; u < perfil.tributacoesUF.Count(); ++u) {
                    const TJSONTributacoesUF& t = perfil.tributacoesUF.GetItem(u);
                    // Looked up by profile and state, so that a state already stored is rewritten
                    // and a new one added. Stored states the answer does not mention are left as
                    // they are.
                    const auto guardadas = ufs.Listar(
                        TCondicaoSQL(QStringLiteral("ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO AND UF = :UF"),
                                     {{QStringLiteral("ID_PERFILIMPOSTO"), id}, {QStringLiteral("UF"), t.uf}}));
                    if (guardadas && guardadas->Count() > 0) {
                        TPerfilimposto_tributacao_uf* linha = guardadas->GetItem(0);
                        preencheUF(*linha, t);
                        ufs.Atualizar(*linha);
                    } else {
                        TPerfilimposto_tributacao_uf linha;
                        linha.SetId_perfilimposto(id);
                        linha.SetId_perfilimposto_tributacao(tributacao ? tributacao->GetId() : 0);
                        linha.SetUf(t.uf);
                        preencheUF(linha, t);
                        ufs.Inserir(linha);
                    }
                }
                // Query-only mode reports the profile instead of linking it, and a product already
                // linked needs no second link.
                if (apenasConsulta_ || TPerfilimposto_itensDAO(conexao_).RetornarVinculo(id, codigo)) {
                    retorno_.IdPerfilImposto = id;
                } else {
                    TColPerfilimposto_itens itens;
                    auto item = new TPerfilimposto_itens;
                    item->SetId_perfilimposto(id);
                    item->SetCodprod(codigo);
                    itens.Adiciona(item);
                    perfis->GravarItensProduto(codigo, itens, false);
                }
                // Notes are removed by the key they are searched with: the code for internal
                // products, the reference for the others.
                const QString chave = interno ? codigo : PRetornaReferencia(codigo);
                PRemoveAlteracoes(chave, QStringLiteral("P"), interno);
                PRemoveAlteracoes(chave, QStringLiteral("A"), interno);
                importou = true;
                continue;
            }
            // No profile fits: a new one for the operation and the branches
            // of the logged branch's kind.
            TPerfilimposto novo;
            // The new profile takes the description of the operation it serves.
            novo.SetDescricao(TCdopercDaoImpl(conexao_).RetornaDescricao(codOper_));
            novo.SetAtivo(true);
            TColPerfilimposto_operacao operacoes;
            auto operacao = new TPerfilimposto_operacao;
            operacao->SetCodoper(codOper_);
            operacoes.Adiciona(operacao);
            TColPerfilimposto_tributacao tributacoes;
            auto tributacao = new TPerfilimposto_tributacao;
            tributacao->SetPadrao(true);
            // Purchases without a profile were refused above, so the sale fields are the right
            // ones here.
            preencheTributacao(*tributacao, federais, false);
            auto linhasUF = std::make_unique<TColPerfilimposto_tributacao_uf>();
            for (int u = 0; u < perfil.tributacoesUF.Count(); ++u) {
                const TJSONTributacoesUF& t = perfil.tributacoesUF.GetItem(u);
                auto linha = new TPerfilimposto_tributacao_uf;
                linha->SetUf(t.uf);
                preencheUF(*linha, t);
                linhasUF->Adiciona(linha);
            }
            tributacao->SetTributacoesUF(std::move(linhasUF));
            tributacoes.Adiciona(tributacao);
            // Has to come before the links below, which need the ID that novo holds after being
            // saved.
            perfis->GravarPerfilImposto(novo, *FRetornaFiliaisPerfil(), operacoes, tributacoes);
            if (apenasConsulta_) {
                retorno_.IdPerfilImposto = novo.GetId();
            } else {
                TColPerfilimposto_itens itens;
                auto item = new TPerfilimposto_itens;
                item->SetId_perfilimposto(novo.GetId());
                item->SetCodprod(codigo);
                itens.Adiciona(item);
                perfis->GravarItensProduto(codigo, itens, false);
            }
            // The product has now been answered, so the note PRegistraSemRetorno may have left for
            // it no longer applies.
            PRemoveAlteracoes(interno ? codigo : PRetornaReferencia(codigo), QStringLiteral("P"), interno);
            importou = true;
        }
    }
    return importou;
}

// Builds the taxation for a single item straight from the answer, without reading the profiles
// just written. The first profile and its first state row are used, so it suits a query for one
// product and one state. The caller has already checked that there is a profile.
bool TAPITributariaController::FMontaImposto(const TJSONRetorno& Resposta)
{
    const TJSONPerfilImposto& perfil = Resposta.perfis.GetItem(0);
    // Without a state row there is no taxation to hand to the item.
    if (perfil.tributacoesUF.Count() == 0)
        return false;
    const TJSONTributacoesUF& t = perfil.tributacoesUF.GetItem(0);
    const TJSONTributacoes& f = perfil.tributacoes;
    auto imposto = std::make_unique<TImposto>();
    imposto->SetCFOP(t.cfop);
    TICMS& icms = *imposto->GetICMS();
    // FImportaPerfis completes just the rows of products it could identify, so it is done here as
    // well; a CST already completed has three characters and passes unchanged.
    const QString cst = cstCompleto(t.cst);
    icms.SetCST(cst);
    icms.SetCSOSN(csosnCompleto(t.csosn));
    icms.SetAliquota(semIcms(cst) ? 0 : numero(t.aliqIcms));
    icms.SetBasePerc(semIcms(cst) ? 0 : numero(t.baseIcms));
    icms.GetFCP()->SetAliquota(numero(t.aliqFcp));
    icms.SetAliquotaICMSST(numero(t.aliqIcmsSt));
    icms.SetBaseICMSST(numero(t.baseIcmsSt));
    icms.SetBasePercICMSST(numero(t.baseIcmsSt));
    icms.SetPercMVAICMSST(numero(t.mvaIcmsSt));
    icms.GetFCPST()->SetAliquota(numero(t.aliqFcp));
    imposto->GetIPI()->SetAliquota(numero(f.aliqIpi));
    imposto->GetIPI()->SetCST(f.cstIpi);
    imposto->GetPIS()->SetCST(f.cstCofins);
    imposto->GetPIS()->SetAliquota(numero(f.aliqPis));
    imposto->GetCOFINS()->SetCST(f.cstCofins);
    imposto->GetCOFINS()->SetAliquota(numero(f.aliqCofins));
    // Kept in the shared result until PConsultaPerfilImposto moves it to the caller.
    retorno_.Imposto = std::move(imposto);
    return true;
}

// Makes the product's fiscal classification match the answered NCM. A product that already has
// that NCM is left alone, and CodClasFis then stays as it was, so an empty one also means there
// was nothing to change.
void TAPITributariaController::PAtualizaNCM(const QString& Ncm, const QString& CodProd)
{
    const QString ncm = Ncm.trimmed();
    if (TConsultasParceiroTributario(conexao_).NcmDoProduto(CodProd) == ncm)
        return;
    TClasfiscDao clasfisc(conexao_);
    QString codigo = clasfisc.RetornarCodigoPorNCM(ncm).trimmed();
    // The product points to a classification, not to an NCM, so one has to exist first. It is
    // created in query-only mode too, because its code is what that mode returns.
    if (codigo.isEmpty()) {
        codigo = clasfisc.GerarCodigo();
        TClasfisc nova;
        nova.SetCodclasfis(codigo);
        nova.SetCodnbm(ncm);
        nova.SetPisconfretido(QStringLiteral("1"));
        nova.SetCodigoncm(ncm);
        clasfisc.Inserir(nova);
    }
    if (apenasConsulta_) {
        retorno_.CodClasFis = codigo;
        return;
    }
    TProdutoDaoImpl produtos(conexao_);
    // A product that cannot be loaded is skipped without an error; the classification stays in the
    // register.
    if (auto produto = produtos.RetornaProduto(CodProd, {}, false, true, false, false, true)) {
        produto->SetCodclasfis(codigo);
        produtos.AtualizaProduto(*produto);
    }
}

void TAPITributariaController::PAtualizaCEST(const QString& Cest, const QString& Descricao, const QString& CodProd)
{
    TCodcestDao cests(conexao_);
    // An existing CEST keeps its description; the one from the answer is used for a new row.
    if (!cests.Busca(Cest)) {
        TCodcest novo;
        novo.SetCodigo(Cest);
        novo.SetDescricao(Descricao);
        cests.Insere(novo);
    }
    // Without a product to update, or in query-only mode, the code is handed back for the caller
    // to apply. When the product is updated here, CodCEST is not filled.
    if (CodProd.isEmpty() || apenasConsulta_) {
        retorno_.CodCEST = Cest;
        return;
    }
    TProdutoDaoImpl produtos(conexao_);
    if (auto produto = produtos.RetornaProduto(CodProd, {}, false, true, false, false, true)) {
        produto->SetCodCEST(Cest);
        produtos.AtualizaProduto(*produto);
    }
}

void TAPITributariaController::PAtualizaNatReceita(const QString& Nri, const QString& CodProd)
{
    const QString nri = Nri.trimmed();
    // Already right in the product: no write is needed, but the code is still returned, as in
    // every other path of this method.
    if (TConsultasParceiroTributario(conexao_).NaturezaReceitaDoProduto(CodProd) == nri) {
        retorno_.CodNatReceita = nri;
        return;
    }
    TNatReceitaDao naturezas(conexao_);
    int id = naturezas.RetornaIdPorCodigo(nri);
    // The leading 0 fills the Id field, which Inserir ignores; the ID drawn by the table is
    // returned and used below.
    if (id == 0)
        id = naturezas.Inserir({0, nri, kDescricaoNatReceita, QString()});
    retorno_.CodNatReceita = nri;
    if (apenasConsulta_)
        return;
    TProdutoDaoImpl produtos(conexao_);
    if (auto produto = produtos.RetornaProduto(CodProd, {}, false, true, false, false, true)) {
        produto->SetCodNatReceita(nri);
        // The product keeps both the code and the row's ID, so they are set together to keep
        // pointing to the same nature.
        produto->SetIdNatReceita(id);
        produtos.AtualizaProduto(*produto);
    }
}

// PorCodigo tells whether Chave is a product code or a reference, so both must come from the same
// "interno" decision.
void TAPITributariaController::PRemoveAlteracoes(const QString& Chave, const QString& Tipo, bool PorCodigo)
{
    TAlteracoesTributariasParceiroDAO(conexao_).Excluir(Chave, Tipo, PorCodigo);
}

// Leaves a note of type "P" for each product the partner did not answer, which FImportaPerfis
// removes once an answer comes. Runs in the transaction of the query, so a failure elsewhere
// leaves no note behind.
void TAPITributariaController::PRegistraSemRetorno(const TJSONRetorno& Resposta,
                                                   const QString& Motivo,
                                                   const QString& Mensagem)
{
    TAlteracoesTributariasParceiroDAO alteracoes(conexao_);
    QString inseridos;
    for (int i = 0; i < Resposta.produtosSemRetorno.Count(); ++i) {
        const TJSONPerfilProdutos& p = Resposta.produtosSemRetorno.GetItem(i);
        const bool interno = p.codInterno == QLatin1String("S");
        // The partner returns the key it was sent, a code or a reference, so the search uses the
        // matching column.
        const TCondicaoSQL existe(interno ? QStringLiteral("CODPROD = :CHAVE AND TIPO = 'P'")
                                          : QStringLiteral("REFERENCIA = :CHAVE AND TIPO = 'P'"),
                                  {{QStringLiteral("CHAVE"), p.codProduto}});
        // A product still waiting from an earlier query keeps its first note, with its original
        // inclusion date.
        if (alteracoes.Retornar(existe))
            continue;
        TAlteracoesTributariasParceiro nota;
        const QString codigo = interno ? p.codProduto : PRetornaCodProd(p.codProduto);
        nota.SetCodProd(codigo);
        // The reference a note is looked for by is kept with it, so the same
        // product gets one note however often it goes unanswered.
        const QString referencia = interno ? PRetornaReferencia(codigo) : p.codProduto;
        nota.SetReferencia(referencia.isNull() ? QStringLiteral("") : referencia);
        nota.SetDataInclusao(QDateTime(relogio::hoje(), QTime(0, 0)));
        nota.SetTipo(QStringLiteral("P"));
        nota.SetMotivo(Motivo);
        nota.SetMensagem(Mensagem);
        alteracoes.Inserir(nota);
        // Each code brings its own leading space, so the codes 10 and 20 are logged as ": 10 20"
        // after the text below. Products that already had a note are not in that line.
        inseridos += QLatin1Char(' ') + codigo;
    }
    if (!inseridos.isEmpty())
        log_->Info(this, QStringLiteral("Produtos que não tiveram retorno:") + inseridos);
}
