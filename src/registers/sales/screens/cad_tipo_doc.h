#pragma once

#include "model/produto/tabelas/screens/cadastro_simples.h"

// The document types register ("Cadastro de Tipos de Documentos"): the
// two-character kind receivables and payables carry, typed in upper case,
// and its description. Alteration changes the description alone. A type
// that receivables or payables carry, or that the billing parameters name
// for invoices, orders or service invoices, is never deleted. The search
// grid lists by description and moves to the nearest description as the
// user types. With the integration on, every change is journalled in
// MVINTEG; a failed save is rolled back and shown.
class TCadTipoDoc : public TCadastroSimples {
    Q_OBJECT
public:
    explicit TCadTipoDoc(QWidget* Pai = nullptr);
    ~TCadTipoDoc() override;

    QLineEdit* TipoDocto;
    QLineEdit* DescTipo;

    void OpcaoPesquisa() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool PExclui(bool DaGrade) override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;

protected:
    QStringList Codigos() override;
    QStringList TitulosPesquisa() const override;
    QList<QStringList> LinhasPesquisa() override;
    QString NormalizaCodigo(const QString& Digitado, bool& Valido) override;
};
