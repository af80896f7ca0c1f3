// The tax-profile register's side of the controller: saving and deleting
// profiles and product links with their audit trail, the lists the screens
// show and the code checks.
#include "model/impostos/perfil/perfilimposto_controller.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_bo.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "model/impostos/perfil/perfilimposto_dao.h"
#include "model/impostos/perfil/perfilimposto_filial_dao.h"
#include "model/impostos/perfil/perfilimposto_itens_dao.h"
#include "model/impostos/perfil/perfilimposto_operacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "model/produto/tabelas/tipodeproduto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/fiscal/cst_ipi_dao.h"
#include "refdata/auditoria/log_bo.h"
#include "rotinas/diarios/tratamento_offline.h"

#include <QSet>

namespace {

// The action number goes to TLogBO::RegistraLog unchanged, and both GravaLogPerfil and
// GravaLogItens ignore any value outside these three. A new action has to be added to both guards
// before it can be logged.
constexpr int kAcaoInclusao = 0;
constexpr int kAcaoExclusao = 1;
constexpr int kAcaoAlteracao = 2;
// The audit texts of operations, per-state rows and product links stop
// growing at this length.
constexpr int kLimiteLog = 249;

QString simNao(bool Valor)
{
    return Valor ? QStringLiteral("Sim") : QStringLiteral("Não");
}

QString numeroLog(double Valor)
{
    return db::comoTexto(QVariant(Valor));
}

// Appends Parte to Texto (trimmed after each append) unless Texto has
// reached the limit; false once it has.
bool acrescentarLimitado(QString& Texto, const QString& Parte)
{
    // A text that is already full on entry drops Parte whole and stays as it was.
    if (Texto.size() >= kLimiteLog)
        return false;
    // Trimming also takes the space off the end of each part, so "12; " followed by "15; " is
    // stored as "12;15;".
    Texto = (Texto + Parte).trimmed();
    // Reaching the limit exactly also answers false, so the caller's loop stops at once. For
    // example, 240 characters plus a part of 20 make 260, which is cut to 249.
    if (Texto.size() >= kLimiteLog) {
        Texto.truncate(kLimiteLog);
        return false;
    }
    return true;
}

// Runs Leitura and hands its result straight back, whatever its type. The return type is deduced,
// so a lambda that returns nothing works too, which the methods filling a QString& parameter rely
// on.
template <class F>
auto comPrefixo(const QString& Prefixo, F&& Leitura) -> decltype(Leitura())
{
    try {
        return Leitura();
    } catch (const std::exception& e) {
        // The error leaves as a new Exception carrying only text, so callers cannot tell the
        // original exception type. Anything not derived from std::exception passes through without
        // the prefix.
        throw Exception(Prefixo + MensagemDe(e));
    }
}

// The prefix is joined directly to the error message, hence the space at its end.
const QString kFalhaPerfil = QStringLiteral("Falha buscar os dados do Perfil de Imposto. ");
const QString kFalhaItensVinculados =
    QStringLiteral("Falha ao retornar dados dos itens vinculados ao Perfil de Imposto. ");

// A taxation row as saved under the profile: every column copied, the key
// 0 (or the kept one) and the profile's key.
std::unique_ptr<TPerfilimposto_tributacao> copiaTributacao(const TPerfilimposto_tributacao& Origem, int IdPerfil)
{
    auto copia = std::make_unique<TPerfilimposto_tributacao>(Origem);
    // The copy carries no per-state rows. GravarPerfilImposto writes those separately through
    // inserirUFs, reading them from the original row.
    copia->SetTributacoesUF(nullptr);
    // Zero marks the row as new. The update path in GravarPerfilImposto puts the stored key back
    // before writing.
    copia->SetId(0);
    copia->SetId_perfilimposto(IdPerfil);
    return copia;
}

// Writes the per-state rows of one taxation row under the two given keys; a null list writes
// nothing. IdTributacao must be the key of a taxation row already written, so this runs after that
// row's insert or update.
void inserirUFs(TSQLConnection* Conexao, const TColPerfilimposto_tributacao_uf* Linhas, int IdPerfil,
                int IdTributacao)
{
    if (!Linhas)
        return;
    TPerfilimposto_tributacao_ufDAO dao(Conexao);
    for (const TPerfilimposto_tributacao_uf* origem : Linhas->Itens()) {
        // The row is changed on a copy, so the caller's collection keeps its own keys.
        TPerfilimposto_tributacao_uf linha(*origem);
        // The key starts at 0 even for a row that was stored before, because an edit deletes all
        // the profile's old per-state rows first and these go in as new ones.
        linha.SetId(0);
        linha.SetId_perfilimposto(IdPerfil);
        linha.SetId_perfilimposto_tributacao(IdTributacao);
        dao.Inserir(linha);
    }
}

}  // namespace

// --- Writing ---------------------------------------------------------------

bool TPerfilImpostoController::GravarPerfilImposto(TPerfilimposto& Perfil, const TColPerfilimposto_filial& Filiais,
                                                   const TColPerfilimposto_operacao& Operacoes,
                                                   const TColPerfilimposto_tributacao& Tributacoes)
{
    TSQLConnection* cn = conexao();
    try {
        // All the DAOs below are built on cn, so the whole save runs on the connection that holds
        // the transaction. An error in any step, the audit trail included, leaves this body as an
        // exception.
        cn->ExecutarEmTransacao([&] {
            TPerfilimpostoDAO perfis(cn);
            TPerfilimposto_filialDAO filiais(cn);
            TPerfilimposto_operacaoDAO operacoes(cn);
            TPerfilimposto_tributacaoDAO tributacoes(cn);
            // This must be read before perfis.Inserir, which gives Perfil its key. Tested
            // afterwards, a new profile would look like an existing one.
            const bool novo = Perfil.GetId() == 0;
            QSet<int> guardadas;
            if (novo) {
                perfis.Inserir(Perfil);
            } else {
                // An edit compares the stored taxation rows with the given ones by key. With 10,
                // 11 and 12 stored and 10, 12 and 0 given, row 11 is deleted, guardadas becomes
                // {10, 12} and the row with key 0 is inserted further down.
                QSet<int> dadas;
                for (const TPerfilimposto_tributacao* t : Tributacoes.Itens())
                    dadas.insert(t->GetId());
                if (auto guardado = perfis.RetornarCompleto(Perfil.GetId())) {
                    // RetornarCompleto puts an empty list on a profile without taxation rows, so
                    // this loop needs no null test.
                    for (const TPerfilimposto_tributacao* t : guardado->GetTributacoes()->Itens()) {
                        if (dadas.contains(t->GetId()))
                            guardadas.insert(t->GetId());
                        else
                            tributacoes.Excluir(Perfil.GetId(), t->GetId());
                    }
                }
                perfis.Atualizar(Perfil);
                // Branches, operations and per-state rows are not matched by key as the taxation
                // rows are. They are removed here and written again from the caller's lists below,
                // so the deletes must stay ahead of the inserts.
                filiais.Excluir(Perfil.GetId());
                operacoes.Excluir(Perfil.GetId());
                TPerfilimposto_tributacao_ufDAO(cn).Excluir(Perfil.GetId(), 0);
            }
            // Read only now because a new profile has no key until perfis.Inserir has run.
            const int id = Perfil.GetId();
            // A new profile's rows take its key; an existing one's are
            // written as the caller passes them.
            for (const TPerfilimposto_filial* f : Filiais.Itens()) {
                // The key is set on a copy, since the caller's collection is const and keeps its
                // rows as given.
                TPerfilimposto_filial linha(*f);
                if (novo)
                    linha.SetId_perfilimposto(id);
                filiais.Inserir(linha);
            }
            for (const TPerfilimposto_operacao* o : Operacoes.Itens()) {
                TPerfilimposto_operacao linha(*o);
                if (novo)
                    linha.SetId_perfilimposto(id);
                operacoes.Inserir(linha);
            }
            for (const TPerfilimposto_tributacao* origem : Tributacoes.Itens()) {
                auto linha = copiaTributacao(*origem, id);
                // Only a key found both in the database and in the caller's list is updated. A row
                // with key 0, or with a key the profile does not have stored, is inserted as new.
                if (!novo && guardadas.contains(origem->GetId())) {
                    linha->SetId(origem->GetId());
                    tributacoes.Atualizar(*linha);
                } else {
                    tributacoes.Inserir(*linha);
                }
                // By now linha holds its final key, either the kept one or the one it has after
                // Inserir. The per-state rows come from origem because copiaTributacao removed
                // them from the copy.
                inserirUFs(cn, origem->GetTributacoesUF(), id, linha->GetId());
                // The audit trail is written once for each taxation row, so a profile with 3 of
                // them registers 15 entries, 3 for each of the five tables. The profile, branch
                // and operation texts are the same each time.
                GravaLogPerfil(novo ? kAcaoInclusao : kAcaoAlteracao, Perfil, Filiais, Operacoes, *linha,
                               origem->GetTributacoesUF());
            }
        });
        return true;
    } catch (const std::exception& e) {
        // Messages nest from the outside in: a failure in the audit trail shows this text first,
        // then the one added by GravaLogPerfil, then the cause.
        throw Exception(QStringLiteral("Falha ao gravar os dados do Perfil de Imposto.") + MensagemDe(e));
    }
}

// Deletes the profile together with its rows in the five dependent tables, product links included,
// in one transaction. A profile with key 0 was never saved, so the answer is false and the
// database is not touched. ExisteItemVinculado is not consulted here; a caller that wants to keep
// linked profiles must ask it first.
bool TPerfilImpostoController::ExcluirPerfilImposto(const TPerfilimposto& Perfil)
{
    const int id = Perfil.GetId();
    if (id == 0)
        return false;
    TSQLConnection* cn = conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            TPerfilimpostoDAO(cn).Excluir(id);
            TPerfilimposto_filialDAO(cn).Excluir(id);
            TPerfilimposto_operacaoDAO(cn).Excluir(id);
            TPerfilimposto_tributacaoDAO(cn).Excluir(id, 0);
            TPerfilimposto_tributacao_ufDAO(cn).Excluir(id, 0);
            TPerfilimposto_itensDAO(cn).Excluir(id);
            // Empty collections are enough here, because GravaLogPerfil does not read them for a
            // deletion and needs only the profile's key.
            GravaLogPerfil(kAcaoExclusao, Perfil, TColPerfilimposto_filial(), TColPerfilimposto_operacao(),
                           TPerfilimposto_tributacao(), nullptr);
        });
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao excluir os dados do Perfil de Imposto. \r") + MensagemDe(e));
    }
}

// Saves the profile links of one product. CodProd selects the links to remove and serves as the
// audit key, but it is not copied onto Itens, so the rows must arrive with their product already
// set. Without Substituir the new links are added to the existing ones.
bool TPerfilImpostoController::GravarItensProduto(const QString& CodProd, const TColPerfilimposto_itens& Itens,
                                                  bool Substituir)
{
    TSQLConnection* cn = conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            TPerfilimposto_itensDAO dao(cn);
            // Asked before the delete, since the answer also decides the action that is logged.
            // Asked later, a replacement would be registered as an inclusion.
            const bool tinha = dao.ProdutoTemPerfil(CodProd);
            if (tinha && Substituir)
                dao.ExcluirPorProduto(CodProd);
            dao.InserirLista(Itens);
            GravaLogItens(CodProd, &Itens, tinha ? kAcaoAlteracao : kAcaoInclusao);
        });
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao gravar os dados do item do Perfil de Imposto.") + MensagemDe(e));
    }
}

// An empty product code answers false before the database is reached. Otherwise the result is true
// or an exception.
bool TPerfilImpostoController::ExcluirItensProduto(const QString& CodProd)
{
    if (CodProd.isEmpty())
        return false;
    TSQLConnection* cn = conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            TPerfilimposto_itensDAO(cn).ExcluirPorProduto(CodProd);
            // The null list is allowed because GravaLogItens looks at the items only when the
            // action is not a deletion.
            GravaLogItens(CodProd, nullptr, kAcaoExclusao);
        });
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao excluir os dados do item do Perfil de Imposto. ") + MensagemDe(e));
    }
}

// Builds one text for each of the five profile tables and registers them all under the profile's
// key. A deletion leaves the five texts empty, but the entries are still written.
void TPerfilImpostoController::GravaLogPerfil(int Acao, const TPerfilimposto& Perfil,
                                              const TColPerfilimposto_filial& Filiais,
                                              const TColPerfilimposto_operacao& Operacoes,
                                              const TPerfilimposto_tributacao& Tributacao,
                                              const TColPerfilimposto_tributacao_uf* TributacoesUF)
{
    if (Acao != kAcaoInclusao && Acao != kAcaoExclusao && Acao != kAcaoAlteracao)
        return;
    const QStringList tabelas{QStringLiteral("PERFILIMPOSTO"), QStringLiteral("PERFILIMPOSTO_FILIAL"),
                              QStringLiteral("PERFILIMPOSTO_OPERACAO"), QStringLiteral("PERFILIMPOSTO_TRIBUTACAO"),
                              QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF")};
    // The positions must follow tabelas, since the loop at the end pairs the two lists by index. A
    // table added to one needs its text added to the other.
    QStringList textos{QString(), QString(), QString(), QString(), QString()};
    if (Acao != kAcaoExclusao) {
        textos[0] = QStringLiteral("Descrição: ") + Perfil.GetDescricao() + QStringLiteral(" | ") +
                    QStringLiteral("Ativo: ") + simNao(Perfil.GetAtivo());
        // Branches 01 and 02 give "Filiais: '01','02',", with the last comma kept. This text is
        // built without acrescentarLimitado, so kLimiteLog does not apply to it.
        QString filiais = QStringLiteral("Filiais: ");
        for (const TPerfilimposto_filial* f : Filiais.Itens())
            filiais = (filiais + QLatin1Char('\'') + f->GetCodempresa() + QStringLiteral("',")).trimmed();
        textos[1] = filiais;
        for (const TPerfilimposto_operacao* o : Operacoes.Itens()) {
            if (!acrescentarLimitado(textos[2], QStringLiteral("CodOper: ") + o->GetCodoper()))
                break;
        }
        const TPerfilimposto_tributacao& t = Tributacao;
        // The ST columns are numbers here, and only the value 1 is written as "Sim".
        textos[3] = QStringLiteral("Blq Alt NF.: ") + simNao(t.GetBloquearAlteracaoEmissaoNF()) + QStringLiteral("|") +
                    QStringLiteral("Aliq IPI: ") + numeroLog(t.GetAliqipi()) + QStringLiteral("|") +
                    QStringLiteral("CST IPI: ") + t.GetCstipi() + QStringLiteral(" | ") +
                    QStringLiteral("ST PIS: ") + simNao(t.GetStpis() == 1) + QStringLiteral("|") +
                    QStringLiteral("CST PIS: ") + t.GetCstpis() + QStringLiteral(" | ") +
                    QStringLiteral("Aliq PIS: ") + numeroLog(t.GetAliqpis()) + QStringLiteral(" | ") +
                    QStringLiteral("ST COFINS: ") + simNao(t.GetStcofins() == 1) + QStringLiteral("|") +
                    QStringLiteral("CST COFINS: ") + t.GetCstcofins() + QStringLiteral("|") +
                    QStringLiteral("Aliq COFINS: ") + numeroLog(t.GetAliqcofins());
        if (TributacoesUF) {
            for (const TPerfilimposto_tributacao_uf* u : TributacoesUF->Itens()) {
                // The labels and separators alone take 90 characters, so three states need at
                // least 270. The text therefore reaches the limit of 249 no later than the third
                // state, and the loop stops there.
                const QString linha =
                    QStringLiteral("UF: ") + u->GetUf() + QStringLiteral("|CST: ") + u->GetCst() +
                    QStringLiteral("|CSOSN: ") + u->GetCsosn() + QStringLiteral("|CFOP: ") + u->GetCfop() +
                    QStringLiteral("|Aliq ICMS: ") + numeroLog(u->GetAliqicms()) + QStringLiteral("|Base ICMS: ") +
                    numeroLog(u->GetBaseicms()) + QStringLiteral("|Aliq ST: ") + numeroLog(u->GetAliqicmsst()) +
                    QStringLiteral("|Base ST: ") + numeroLog(u->GetBaseicmsst()) + QStringLiteral("|MVA ST: ") +
                    numeroLog(u->GetMvaicmsst()) + QStringLiteral("|Aliq FCP: ") + numeroLog(u->GetAliqfcp()) +
                    QStringLiteral(";");
                if (!acrescentarLimitado(textos[4], linha))
                    break;
            }
        }
    }
    try {
        const QString chave = QString::number(Perfil.GetId());
        // The same key goes with all five tables, so profile 7 is registered as "7" in each,
        // dependent tables included.
        for (int i = 0; i < tabelas.size(); ++i)
            TLogBO::getInstancia()->RegistraLog(tabelas[i], chave, textos[i], Acao);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao gravar os dados de LOG do Perfil de Imposto.") + MensagemDe(e));
    }
}

// Registers the profiles linked to a product, under the product's code. A null list leaves only
// the label, and a deletion registers an empty text.
void TPerfilImpostoController::GravaLogItens(const QString& CodProd, const TColPerfilimposto_itens* Itens, int Acao)
{
    if (Acao != kAcaoInclusao && Acao != kAcaoExclusao && Acao != kAcaoAlteracao)
        return;
    QString texto;
    if (Acao != kAcaoExclusao) {
        texto = QStringLiteral("ID_PerfilImposto: ");
        if (Itens) {
            for (const TPerfilimposto_itens* item : Itens->Itens()) {
                // Profiles 12 and 15 produce "ID_PerfilImposto: 12;15;". The space after the label
                // survives because the trim comes after the append.
                if (!acrescentarLimitado(texto, QString::number(item->GetId_perfilimposto()) + QStringLiteral("; ")))
                    break;
            }
        }
    }
    try {
        TLogBO::getInstancia()->RegistraLog(QStringLiteral("PERFILIMPOSTO_ITENS"), CodProd, texto, Acao);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao gravar os dados de LOG do Item do Perfil de Imposto.") +
                        MensagemDe(e));
    }
}

// --- Reading ---------------------------------------------------------------

std::unique_ptr<TPerfilimposto> TPerfilImpostoController::RetornaPerfil(int Id)
{
    // conexao() is called inside the lambda, so an error while getting the connection is reported
    // with the prefix too. The other reading methods keep the same arrangement.
    return comPrefixo(kFalhaPerfil, [&] { return TPerfilimpostoDAO(conexao()).Retornar(Id); });
}

// Texto comes back empty when no profile has a lower key. If the query fails, the exception leaves
// before Texto is assigned.
void TPerfilImpostoController::RetornaIdAnterior(int Id, QString& Texto)
{
    comPrefixo(kFalhaPerfil, [&] { TPerfilimpostoDAO(conexao()).RetornaIdAnterior(Id, Texto); });
}

void TPerfilImpostoController::RetornaIdProximo(int Id, QString& Texto)
{
    comPrefixo(kFalhaPerfil, [&] { TPerfilimpostoDAO(conexao()).RetornaIdProximo(Id, Texto); });
}

std::unique_ptr<TColPerfilimposto_tributacao> TPerfilImpostoController::RetornaTributacoes(int IdPerfil)
{
    return comPrefixo(QStringLiteral("Falha buscar os dados tributários gerais do Perfil de Imposto. "), [&] {
        return TPerfilimposto_tributacaoDAO(conexao()).RetornarLista(perfilImposto::DoPerfil(IdPerfil), true);
    });
}

std::unique_ptr<TColPerfilimposto_tributacao_uf> TPerfilImpostoController::RetornaTributacoesUF(int IdPerfil,
                                                                                              int IdTributacao)
{
    return comPrefixo(QString(), [&] {
        return TPerfilimposto_tributacao_ufDAO(conexao()).Listar(perfilImposto::DaTributacao(IdPerfil, IdTributacao));
    });
}

std::unique_ptr<TColPerfilimposto_operacao> TPerfilImpostoController::RetornaOperacoes(int IdPerfil)
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados do tipo de operação do Perfil de Imposto. "),
                      [&] { return TPerfilimposto_operacaoDAO(conexao()).Listar(perfilImposto::DoPerfil(IdPerfil)); });
}

std::unique_ptr<TColPerfilimposto_filial> TPerfilImpostoController::RetornaFiliais(int IdPerfil)
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados da filial do Perfil de Imposto. "),
                      [&] { return TPerfilimposto_filialDAO(conexao()).Listar(perfilImposto::DoPerfil(IdPerfil)); });
}

std::unique_ptr<TColPerfilimposto_itens> TPerfilImpostoController::RetornaItens(int IdPerfil)
{
    return comPrefixo(kFalhaItensVinculados, [&] {
        // The true is the flag that RetornaItensProduto leaves to its caller as CarregarProduto.
        return TPerfilimposto_itensDAO(conexao()).Listar(perfilImposto::DoPerfil(IdPerfil), true);
    });
}

std::unique_ptr<TColPerfilimposto_itens> TPerfilImpostoController::RetornaItensProduto(const QString& CodProd,
                                                                                     bool CarregarProduto)
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados dos itens do Perfil de Imposto. "), [&] {
        return TPerfilimposto_itensDAO(conexao()).Listar(perfilImposto::DoProduto(CodProd), CarregarProduto);
    });
}

// The optional is passed on as the DAO returns it, so the caller has to test it before reading the
// list.
std::optional<QStringList> TPerfilImpostoController::RetornaIdsPerfisOperacao(const QString& CodOper,
                                                                              const QString& CodEmpresa)
{
    return comPrefixo(kFalhaItensVinculados,
                      [&] { return TPerfilimposto_operacaoDAO(conexao()).RetornaIdsPerfis(CodOper, CodEmpresa); });
}

// The result is nullptr, not an empty collection, when no profile qualifies. The same holds for
// RetornaPerfisPorSegmento and Pesquisar.
std::unique_ptr<TColPerfilimposto> TPerfilImpostoController::RetornaPerfisPorClassificacao()
{
    return comPrefixo(QStringLiteral("Falha ao retornar Perfil de Imposto por classificação fiscal do \r"),
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaPerfisPorClassificacao(); });
}

std::unique_ptr<TColPerfilimposto> TPerfilImpostoController::RetornaPerfisPorSegmento()
{
    return comPrefixo(QStringLiteral("Falha ao retornar Perfil de Imposto por segmento do \r"),
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaPerfisPorSegmento(); });
}

bool TPerfilImpostoController::ExisteItemVinculado(int IdPerfil)
{
    return comPrefixo(
        QStringLiteral("Falha ao retornar validação se existe produto vinculado ao Perfil de Imposto. "),
        [&] { return TPerfilimposto_itensDAO(conexao()).ExisteItem(IdPerfil); });
}

bool TPerfilImpostoController::ProdutoTemPerfil(const QString& CodProd)
{
    return comPrefixo(
        QStringLiteral("Falha ao retornar validação se o produto tem vínculo com um Perfil de Imposto. "),
        [&] { return TPerfilimposto_itensDAO(conexao()).ProdutoTemPerfil(CodProd); });
}

std::unique_ptr<TListaDe<TCdoperc>> TPerfilImpostoController::RetornaTiposOperacao(const TCondicaoSQL& Where)
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados do Tipo de Operação do Perfil de Imposto. "), [&] {
        // A condition with text replaces the default one entirely, so it has to bring its own test
        // on ATIVO and its own ordering if they are wanted. Text made only of spaces counts as no
        // condition, and any parameters that came with it are then ignored.
        if (!Where.Texto.trimmed().isEmpty())
            return TCdopercDaoImpl(conexao()).Lista(Where);
        return TCdopercDaoImpl(conexao()).Lista(
            TCondicaoSQL(QStringLiteral("TPOPERACAO IN ('2','3','4','9','A','B') AND ATIVO = 'S' "
                                        "ORDER BY TPOPERACAO, CODOPER")));
    });
}

std::unique_ptr<TListaDe<TCst_ipi>> TPerfilImpostoController::RetornaCSTsIPI()
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados de CST IPI do Perfil de Imposto. "),
                      [&] { return TCst_ipiDaoImpl(conexao()).Lista(); });
}

void TPerfilImpostoController::RetornaDescricaoGrupo(const QString& CodGrupo, QString& Descricao)
{
    comPrefixo(QStringLiteral("Falha ao retornar dados de Grupo do produto do Perfil de Imposto. "), [&] {
        const auto grupo = TGruprodDao(conexao()).RetornaGruprod(CodGrupo);
        // An unknown code clears Descricao, so a description from an earlier lookup does not stay
        // behind. RetornaDescricaoTipoProduto follows the same rule.
        Descricao = grupo ? grupo->GetDescricao() : QString();
    });
}

void TPerfilImpostoController::RetornaDescricaoTipoProduto(const QString& Codigo, QString& Descricao)
{
    comPrefixo(QStringLiteral("Falha ao retornar dados do Tipo de Produto do Perfil de Imposto. "), [&] {
        const auto tipo = TTipodeProdutoDao(conexao()).RetornaTipodeProduto(Codigo);
        Descricao = tipo ? tipo->GetDescricao() : QString();
    });
}

std::unique_ptr<TColClasfisc> TPerfilImpostoController::RetornaClassificacoesFiscais()
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados de Classificação Fiscal do Perfil de Imposto. "),
                      [&] { return TClasfiscDao(conexao()).RetornarLista(); });
}

std::unique_ptr<TColCadsegm> TPerfilImpostoController::RetornaSegmentos()
{
    return comPrefixo(QStringLiteral("Falha ao retornar dados de Segmento de Mercado do Perfil de Imposto. "),
                      [&] { return TCadsegmDao(conexao()).RetornarLista(); });
}

std::unique_ptr<TColPerfilimposto> TPerfilImpostoController::Pesquisar(const QString& Descricao,
                                                                       const QString& CodEmpresa,
                                                                       const QString& CodOper,
                                                                       const QString& CodProd,
                                                                       const QString& CodClasfis,
                                                                       const QString& CodSegmento)
{
    return comPrefixo(kFalhaPerfil, [&] {
        // Only the description is put in upper case, so "venda" is searched as "VENDA"; the codes
        // are compared as typed. An empty argument drops its filter.
        return TPerfilimpostoDAO(conexao()).Pesquisar(Descricao.toUpper(), CodEmpresa, CodOper, CodProd, CodClasfis,
                                                      CodSegmento);
    });
}

// --- Code checks -----------------------------------------------------------

bool TPerfilImpostoController::CFOPInvalido(const QString& Cfop)
{
    // The answer is inverted: true means the code was not found. The other checks below work the
    // same way, and a failed lookup throws instead of counting as invalid.
    return comPrefixo(QStringLiteral("Falha ao validar CFOP. \r"),
                      [&] { return !TPerfilImpostoBO::getInstancia()->ExisteCFOP(Cfop); });
}

bool TPerfilImpostoController::CSOSNInvalido(const QString& Csosn)
{
    return comPrefixo(QStringLiteral("Falha ao validar CSOSN. \r"),
                      [&] { return !TPerfilImpostoBO::getInstancia()->ExisteCSOSN(Csosn); });
}

bool TPerfilImpostoController::CSTInvalido(const QString& Cst)
{
    return comPrefixo(QStringLiteral("Falha ao validar CST. \r"),
                      [&] { return !TPerfilImpostoBO::getInstancia()->ExisteCST(Cst); });
}

bool TPerfilImpostoController::CSTCFOPInvalido(const QString& Cst, const QString& Cfop)
{
    return comPrefixo(QStringLiteral("Falha ao validar vinculo entre o CST e CFOP. \r"),
                      [&] { return !TPerfilImpostoBO::getInstancia()->ExisteCSTCFOP(Cst, Cfop); });
}

// Tells whether this machine may change the register. The saving and deleting methods above do not
// consult it, so the caller has to ask before using them.
bool TPerfilImpostoController::PermiteAlterar()
{
    TTratamentoOffline offline(conexao());
    // Changes are refused only when all three conditions hold. A server, or an installation that
    // does not work offline, is allowed without the integration lookup, and the session's branch
    // is read only when that lookup is needed.
    return !(offline.UtilizaOffline() && !offline.EhServidor() &&
             offline.MaquinaIntegrada(TSessao::get()->CodigoFilial()));
}
