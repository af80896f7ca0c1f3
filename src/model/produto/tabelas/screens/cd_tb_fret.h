#pragma once

#include "model/produto/tabelas/screens/cadastro_simples.h"

class TNumEdit;

// The freight table register ("Cadastro de Fretes"): a three-digit code
// (the next one proposed), a description and the freight value. The search
// grid and the list go in description order. Every activation of the
// window starts over from the initial state.
class TFCdTbFret : public TCadastroSimples {
    Q_OBJECT
public:
    explicit TFCdTbFret(QWidget* Pai = nullptr);
    ~TFCdTbFret() override;

    QLineEdit* CodLocal;
    QLineEdit* Descricao;
    TNumEdit* Frete;

    void PMostraDados() override;
    void PGravaDados() override;
    bool PExclui(bool DaGrade) override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;

protected:
    QStringList Codigos() override;
    QStringList TitulosPesquisa() const override;
    QList<QStringList> LinhasPesquisa() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    QString NormalizaCodigo(const QString& Digitado, bool& Valido) override;
    void IniciaInclusao() override;
};
