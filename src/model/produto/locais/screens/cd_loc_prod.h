#pragma once

#include "model/produto/tabelas/screens/cadastro_simples.h"

class QCheckBox;
class QLabel;

// The product locations register ("Cadastro de Localização de Produtos"):
// a location's code (typed, upper case), its description and, where several
// locations per product are on, its short code and active mark. With
// several locations per product, a location that a branch mapping names is
// neither altered nor deleted; a location whose products had stock
// movements is never deleted.
class TCdLocProd : public TCadastroSimples {
    Q_OBJECT
public:
    explicit TCdLocProd(QWidget* Pai = nullptr);
    ~TCdLocProd() override;

    QLabel* lblCodigo;
    QLineEdit* CodLocal;
    QLineEdit* Descricao;
    QLabel* lblApelido;
    QLineEdit* Apelido;
    QCheckBox* Ativo;
    QPushButton* btnVideoTrei;

    // Whether several locations per product are on (read when the screen
    // is created).
    bool VariasLocalizacoes() const { return varias_; }

    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool PExclui(bool DaGrade) override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    void btnVideoTreiClick();

protected:
    QStringList Codigos() override;
    QStringList TitulosPesquisa() const override;
    QList<QStringList> LinhasPesquisa() override;
    QString NormalizaCodigo(const QString& Digitado, bool& Valido) override;
    void IniciaInclusao() override;

private:
    // True, after telling the user, when the location is in a mapping.
    bool emMapeamento(const QString& Operacao);

    bool varias_ = false;
};
