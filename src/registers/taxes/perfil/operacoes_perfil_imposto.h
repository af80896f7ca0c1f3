#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class IVisaoPerfilImposto;
class TCdoperc;
class TColPerfilimposto_operacao;
template <class T>
class TListaDe;

// An operation type of the grid "Tipos de Operação", in load order.
struct TOperacaoPerfil {
    int Index = 0;
    bool Marcar = false;
    QString CodOper;
    QString DescOperacao;
    // The operation kind (CDOPERC.TPOPERACAO).
    QString TipoOperacao;
    // CodOper + " - " + DescOperacao.
    QString Operacao;
    // The four CFOPs of NOP and NOP2, and how the grid shows them.
    QString CFOP1, CFOP2, CFOP3, CFOP4;
    QString CFOPOperacao;
    // The operation's own codes within the profile (not shown).
    QString CST, CSOSN, CFOPItem;
};

// The operation types a profile applies to: the grid, its marks with the
// codes of the loaded profile, and what the marks decide for the taxation
// tab (the CFOPs in use, whether entry or exit kinds are marked). Entry
// and exit kinds never stand marked together.
class TOperacoesPerfilImposto {
public:
    explicit TOperacoesPerfilImposto(IVisaoPerfilImposto& Visao);

    // The CFOPs of a NOP field ("9999/9999"): characters 1 to 4 and 6 to 9.
    static QPair<QString, QString> CFOPsDoCampo(const QString& Nop);
    // CFOP1..CFOP3 each followed by "/" when not blank, then CFOP4.
    static QString TextoCFOPs(const QString& C1, const QString& C2, const QString& C3, const QString& C4);

    void Carregar(const TListaDe<TCdoperc>* Tipos);
    const QList<TOperacaoPerfil>& Linhas() const { return linhas_; }
    int Marcadas() const;

    // Whether the row may be toggled: an entry kind ("9") never beside
    // another kind, nor another kind beside it; refused with its warning.
    bool PermiteAlternar(int Linha) const;
    // Toggles the row; unmarking empties its codes.
    void Alternar(int Linha);
    // "Todos" clicked.
    void MarcarTodas(bool Marcado);
    void MarcarDoPerfil(const TColPerfilimposto_operacao& Operacoes);
    void Limpar();
    void Habilitar(bool Sim);

    // The distinct CFOPs of the marked rows, and their kinds.
    const QStringList& CFOPs() const { return cfops_; }
    bool Entrada() const { return entrada_; }
    bool Saida() const { return saida_; }

    // One row per marked type for the profile IdPerfil, with its CST when
    // ComCst and its CSOSN when ComCsosn.
    std::unique_ptr<TColPerfilimposto_operacao> Preencher(int IdPerfil, bool ComCst, bool ComCsosn) const;

    void Mostrar();

private:
    void atualizar();

    IVisaoPerfilImposto& visao_;
    QList<TOperacaoPerfil> linhas_;
    QStringList cfops_;
    bool entrada_ = false;
    bool saida_ = false;
};
