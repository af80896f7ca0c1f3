#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class IVisaoPerfilImposto;
class TColFiliais;
class TColPerfilimposto_filial;

// A branch of the grid "Filiais", in load order.
struct TFilialPerfil {
    int Index = 0;
    bool Marcar = false;
    QString CodEmpresa;
    QString NomeEmpresa;
    // CodEmpresa + " - " + NomeEmpresa.
    QString Descricao;
    // "Simples Nacional", "Lucro Presumido", "Lucro Real" or blank, and its
    // letter "S", "P", "R" or blank.
    QString RegimeTributario;
    QString CodRegimeTributario;
    QString UF;
};

// The branches a profile applies to, all of one tax regime: the active
// branches listed at creation, the marks, the selected regime and the
// check box "Todas" (chkTodasFiliais) that marks every branch of it.
class TFiliaisPerfilImposto {
public:
    explicit TFiliaisPerfilImposto(IVisaoPerfilImposto& Visao);

    // Lists the active branches ("S") of the list in its order; a branch of
    // no known regime goes to the branches without regime.
    void Carregar(const TColFiliais* Filiais);
    const QList<TFilialPerfil>& Linhas() const { return linhas_; }
    // The Descricao of every listed branch whose regime is not S, P or R.
    const QStringList& SemRegime() const { return semRegime_; }
    // All listed branches have one regime.
    bool MesmoRegime() const { return mesmoRegime_; }
    QString RegimeSelecionado() const { return regime_; }
    int Marcadas() const;

    // Toggles the branch of that row; marking one of another regime than
    // the selected one is refused with its warning (false).
    bool Alternar(int Linha);
    // "Todas" clicked by the user.
    void MarcarTodas(bool Marcado);
    // Marks the branch of that code and takes its regime (the logged branch
    // of an inclusion; the branches of a loaded profile).
    void MarcarFilial(const QString& CodEmpresa);
    void MarcarDoPerfil(const TColPerfilimposto_filial& Filiais);
    // Every mark off and no regime selected (the screen cleared).
    void Limpar();
    // The grid and "Todas" open for marking (modes 1 and 2) or closed; with
    // one branch listed it stays marked and closed.
    void Habilitar(bool Sim);
    // One row per marked branch for the profile IdPerfil.
    std::unique_ptr<TColPerfilimposto_filial> Preencher(int IdPerfil) const;
    // A marked branch is of the Simples Nacional above its sub-limit
    // (regime code 2 of its NF-e, else its NFC-e parameters).
    bool FilialExcessoSublimite() const;

    // The grid and "Todas" as the marks stand.
    void Mostrar();

private:
    void atualizarRegime();
    void regraFilialUnica();

    IVisaoPerfilImposto& visao_;
    QList<TFilialPerfil> linhas_;
    QStringList semRegime_;
    QString regime_;
    bool mesmoRegime_ = true;
    bool habilitado_ = false;
    bool todasMarcada_ = false;
};
