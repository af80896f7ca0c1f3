/*
 * Reads and writes the taxation rows of tax profiles and, on request, attaches their per-state
 * rows. The list read loads the taxations first, indexes them by key, then fetches the per-state
 * rows profile by profile and hands each to its taxation. Writes turn any standard exception into
 * the common write failure, with the operation and the DAO's name.
 */
#include "model/impostos/perfil/perfilimposto_tributacao_dao.h"

#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "params/dao_parametros.h"

#include <QHash>
#include <QSet>

namespace {
const QString kDaoTributacao = QStringLiteral("TPerfilimposto_tributacaoDAO");
}

TPerfilimposto_tributacaoDAO::TPerfilimposto_tributacaoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColPerfilimposto_tributacao> TPerfilimposto_tributacaoDAO::RetornarLista(const TCondicaoSQL& Onde,
                                                                                          bool CarregarUF)
{
    auto lista = std::make_unique<TColPerfilimposto_tributacao>();
    if (Acrescentar(*lista, Onde, QStringLiteral("ID")) == 0)
        return nullptr;
    if (!CarregarUF)
        return lista;
    QHash<int, TPerfilimposto_tributacao*> porChave;
    QList<int> perfis;
    for (TPerfilimposto_tributacao* t : lista->Itens()) {
        // Every taxation gets a list before the rows are read, so with CarregarUF a taxation
        // without per-state rows has an empty list, not nullptr.
        t->SetTributacoesUF(std::make_unique<TColPerfilimposto_tributacao_uf>());
        porChave.insert(t->GetId(), t);
        if (!perfis.contains(t->GetId_perfilimposto()))
            perfis << t->GetId_perfilimposto();
    }
    TPerfilimposto_tributacao_ufDAO ufs(Conexao());
    // One query per distinct profile rather than per taxation: ten taxations of the same profile
    // cost a single read.
    for (int perfil : perfis) {
        auto linhas = ufs.Listar(perfilImposto::DoPerfil(perfil));
        if (!linhas)
            continue;
        while (linhas->Count() > 0) {
            // Extrair takes the row out of the owning list, so from here it must be given to
            // another owner or deleted.
            TPerfilimposto_tributacao_uf* uf = linhas->Extrair(0);
            // The query covers the whole profile, while Onde may have picked only some taxations.
            // If only taxation 5 was listed, the rows of taxation 6 find no owner in the index and
            // are deleted.
            if (TPerfilimposto_tributacao* dona = porChave.value(uf->GetId_perfilimposto_tributacao()))
                dona->GetTributacoesUF()->Adiciona(uf);
            else
                delete uf;
        }
    }
    return lista;
}

std::unique_ptr<TPerfilimposto_tributacao> TPerfilimposto_tributacaoDAO::Retornar(int IdPerfil,
                                                                                  const TCondicaoSQL& Onde)
{
    TCondicaoSQL c = perfilImposto::DoPerfil(IdPerfil);
    if (!Onde.Texto.trimmed().isEmpty()) {
        // The caller's text is joined without brackets, so a condition containing OR must bring
        // its own, or it would reach beyond this profile.
        c.Texto += QStringLiteral(" AND ") + Onde.Texto;
        c.Parametros += Onde.Parametros;
    }
    // Of several matching rows, the one with the lowest ID is returned.
    return Primeiro(c, QStringLiteral("ID"));
}

bool TPerfilimposto_tributacaoDAO::Inserir(TPerfilimposto_tributacao& Linha)
{
    try {
        InserirModelo(&Linha, QStringLiteral("ID"));
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoTributacao, e);
    }
}

bool TPerfilimposto_tributacaoDAO::Atualizar(const TPerfilimposto_tributacao& Linha)
{
    try {
        AtualizarModelo(&Linha);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoTributacao, e);
    }
}

bool TPerfilimposto_tributacaoDAO::Excluir(int IdPerfil, int IdTributacao)
{
    try {
        TCondicaoSQL c = perfilImposto::DoPerfil(IdPerfil);
        // Zero or a negative key leaves only the profile condition: Excluir(2, 5) deletes taxation
        // 5 if it belongs to profile 2, whereas Excluir(2, 0) deletes all taxations of profile 2.
        if (IdTributacao > 0) {
            c.Texto += QStringLiteral(" AND ID = :ID");
            c.Parametros.append({QStringLiteral("ID"), IdTributacao});
        }
        ExcluirModelo(nullptr, c);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoTributacao, e);
    }
}
