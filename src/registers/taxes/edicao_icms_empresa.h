#pragma once

#include "registers/taxes/icms_por_empresa.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

class TCustomConnection;

// The working rows and the checks of the "ICMS por Empresa" screen,
// without its widgets: the product's ICMS per branch as the user edits it,
// against the branches and the fiscal classifications looked up once.
class TEdicaoIcmsEmpresa {
public:
    // Looks the branches and classifications up on the connection given
    // (not owned).
    explicit TEdicaoIcmsEmpresa(TCustomConnection* Conexao);

    struct Linha {
        QString codEmpresa;
        QString nomeEmpresa;
        double aliqIcms = 0;
        double baseIcms = 0;
        double aliqIcmsEcf = 0;
        QString substituicao;  // "Sim" or "Não"
        QString codClasFis;
        QString nbm;
    };
    // What the entry fields hold.
    struct Entrada {
        QString codEmpresa;
        QString codClasFis;
        double aliqIcms = 0;
        double baseIcms = 0;
        double aliqIcmsEcf = 0;
        bool substituicao = false;
    };
    enum class Campo { CodEmpresa, CodClasFis, AliqIcms, BaseIcms, AliqIcmsEcf };
    struct Recusa {
        Campo campo;
        QString mensagem;
    };

    const QList<QPair<QString, QString>>& Filiais() const { return filiais_; }
    const QList<QPair<QString, QString>>& Classificacoes() const { return classificacoes_; }
    bool FilialCadastrada(const QString& CodEmpresa) const;
    bool ClassificacaoCadastrada(const QString& CodClasFis) const;

    // The rows become the list's, in list order.
    void Carregar(const TColTributIcmsEmpresa& Lista);
    const std::vector<Linha>& Linhas() const { return linhas_; }

    // The checks of "&Inclusão", in order, the first failure answered.
    std::optional<Recusa> ChecaInclusao(const Entrada& Dados) const;
    // One rate's 0-to-100 check: the label of the field followed by " não
    // pode ser menor que zero." or " não pode ser maior que 100.".
    static std::optional<QString> ChecaTaxa(Campo Taxa, double Valor);
    // The branch-code check when the field is left: "Filial não cadastrada."
    std::optional<QString> ChecaFilial(const QString& CodEmpresa) const;
    // "Classificação fiscal não cadastrada." for a code given and unknown.
    std::optional<QString> ChecaClassificacao(const QString& CodClasFis) const;

    // Appends a checked entry, with the branch's name and the NBM of its
    // classification.
    void Incluir(const Entrada& Dados);
    void Excluir(int Indice);

    // Empties the list and fills it with one entry per row, for CodProd.
    void PreencherLista(TColTributIcmsEmpresa& Lista, const QString& CodProd) const;

private:
    static QString textoDe(const QList<QPair<QString, QString>>& Pares, const QString& Codigo, bool& Achou);

    QList<QPair<QString, QString>> filiais_;
    QList<QPair<QString, QString>> classificacoes_;
    std::vector<Linha> linhas_;
};
