#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfil/perfilimposto.h"

#include <memory>

class TCustomConnection;

// The tax profile headers, PERFILIMPOSTO, and the lookups that join a
// profile's tables, on the connection given (not owned), inside whatever
// transaction it has. Writes raise "Ocorreu um erro ao tentar inserir
// (atualizar, apagar) os dados da TPerfilimpostoDAO.\rMotivo: " and the
// reason; reads pass database errors on unchanged and answer nullptr when
// nothing is found. Lists hold the header columns of each profile only.
//
// Where several rows fit, the lowest key comes first: of profiles, of
// operation rows, of taxation rows and of per-state rows.
class TPerfilimpostoDAO : public db::TDaoModelo<TPerfilimposto> {
public:
    explicit TPerfilimpostoDAO(TCustomConnection* Conexao);

    // The header alone (its lists empty).
    std::unique_ptr<TPerfilimposto> Retornar(int Id);
    // Inserts the header with the profile's key (0 for a new one: the
    // database gives it) and writes the key back into the profile.
    bool Inserir(TPerfilimposto& Perfil);
    bool Atualizar(const TPerfilimposto& Perfil);
    // The header only: the rows of the other tables are deleted by their
    // own DAOs.
    bool Excluir(int Id);

    // The profiles that have a branch, an operation and a taxation row,
    // narrowed by each filter that is not empty: the description contains
    // Descricao (as given), a branch row of CodEmpresa, an operation row of
    // CodOper, a link to CodProd, and a taxation row of CodClasfis and
    // CodSegmento (the two on the same row). Each profile once, by key; the
    // values go in as parameters.
    std::unique_ptr<TColPerfilimposto> Pesquisar(const QString& Descricao, const QString& CodEmpresa,
                                                 const QString& CodOper, const QString& CodProd,
                                                 const QString& CodClasfis, const QString& CodSegmento);
    // The nearest key below (above) Id, as text; empty at the ends.
    void RetornaIdAnterior(int Id, QString& Texto);
    void RetornaIdProximo(int Id, QString& Texto);

    // The whole profile: header, branches, operations and taxation rows,
    // each with its per-state rows, in five queries however many rows it
    // has. nullptr when the header is missing.
    std::unique_ptr<TPerfilimposto> RetornarCompleto(int Id);

    // The profiles with a taxation row, other than the default, for a
    // fiscal classification (for a market segment).
    std::unique_ptr<TColPerfilimposto> RetornaPerfisPorClassificacao();
    std::unique_ptr<TColPerfilimposto> RetornaPerfisPorSegmento();

    // The active profile linked to the product that lists the branch and
    // the operation and has a taxation row for the codes given (the default
    // taxation when both are empty) and at least one per-state row; with
    // the operation row of that operation, the taxation row whose
    // classification and segment equal the two codes and that taxation's
    // per-state rows. nullptr when there is none.
    std::unique_ptr<TPerfilimposto> RetornaPerfilImpostoNF(const QString& CodProd, const QString& CodEmpresa,
                                                           const QString& CodOper, const QString& CodClasfis,
                                                           const QString& CodSegmento);
    // The same for tax substitution: the codes are trimmed before they are
    // tested for emptiness, and the profile must have a per-state row with
    // the Simples Nacional ST codes "0201" or "0202".
    std::unique_ptr<TPerfilimposto> RetornaPerfilImpostoNFST(const QString& CodProd, const QString& CodEmpresa,
                                                             const QString& CodOper, const QString& CodClasfis,
                                                             const QString& CodSegmento);
    // The operation whose active profile taxes the product in the branch
    // with a Simples Nacional ST code ("0201" or "0202") in the state; empty
    // when none does. Where several do, the choice is stated: the profile of
    // the lowest key, then its per-state row of the lowest key, then the
    // lowest operation code.
    QString RetornaOperacaoST(const QString& CodProd, const QString& CodEmpresa, const QString& UF);

private:
    std::unique_ptr<TColPerfilimposto> lista(const QString& Texto, const TCondicaoSQL& Valores = {});
    std::unique_ptr<TPerfilimposto> buscarPerfil(const QString& CodProd, const QString& CodEmpresa,
                                                 const QString& CodOper, const QString& CodClasfis,
                                                 const QString& CodSegmento, bool ST);
    QString idVizinho(const QString& Texto, int Id);
    // Coluna: one of the taxation's two code columns, the program's own.
    std::unique_ptr<TColPerfilimposto> perfisComTributacaoPor(const QString& Coluna);
};
