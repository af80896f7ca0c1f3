#pragma once

#include "core/funcoes/registro.h"
#include "sales/dialogs/consultas_componentes_kit.h"

#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;

// One scanned component of a kit line, as the caller keeps them.
struct TComponenteValidado {
    QString CodKit, Codigo, Descricao;
    double Quantidade = 0;
};

// The settings table whose switch turns the validation on: the counter
// order's (PARAPED) or the point of sale's (PARAPDV).
enum class TTabelaValidacaoKit { ParaPed, ParaPdv };

// The release prompt a zero-priced component asks for: the password
// expected in, whether the clerk typed it (he has three tries). With none
// registered it raises "Rotina não implementada!".
struct TSenhaGerenteKit : FuncaoRegistrada<bool(const QString& SenhaEsperada)> {};

// "Validação de Componentes do Kit" without its widgets: the clerk scans
// every component of a kit line; OK passes when each scanned quantity is
// the standard composition's times the kit quantity. The scanned rows live
// in the caller's list (every kit's rows, shared with the caller).
class TMotorValidaComponentesKit {
public:
    TMotorValidaComponentesKit(TSQLConnection* Conexao, QList<TComponenteValidado>& Componentes);

    // Keeps the kit and its quantity; false when there is nothing to
    // validate (the switch of Tabela is not "S", or the kit has no
    // standard component): the kit passes at once. Otherwise reads the
    // required list and the kit's unit and description.
    bool Preparar(const QString& CodKit, TTabelaValidacaoKit Tabela, double Quantidade);

    // "código;quantidade" per standard component, by component.
    const QStringList& Exigidos() const { return exigidos_; }
    double QuantidadeKit() const { return quantidade_; }
    const QString& UnidadeKit() const { return unidade_; }
    const QString& DescricaoKit() const { return descricao_; }
    // The kit's scanned rows, in the caller's order.
    QList<TComponenteValidado> LinhasDoKit() const;

    // Enter in the product field: Produto is resolved to a code and, when
    // it belongs to the kit (and its price passes), counted once more. The
    // field is left empty after a count or a refusal; true after a count.
    bool Escanear(QString& Produto);
    // Delete in the grid over the kit's row of that index (asks first).
    void Remover(int IndiceNoKit);
    // "&Limpar" (asks first).
    void Limpar();
    // "&Sair" and Esc: true when the clerk confirmed; the kit's rows are
    // then gone.
    bool Sair();
    // "&Ok": true when every required quantity was scanned.
    bool Ok();

private:
    void removerDoKit();
    double escaneado(const QString& Codigo) const;

    TSQLConnection* conexao_;
    TConsultasComponentesKit consultas_;
    QList<TComponenteValidado>& componentes_;
    QString codKit_;
    double quantidade_ = 0;
    QStringList exigidos_;
    QString unidade_, descricao_;
};
