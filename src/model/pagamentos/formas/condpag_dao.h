#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/formas/condpag.h"

#include <QVariant>

#include <QList>
#include <QMap>
#include <QVariantHash>
#include <memory>
#include <optional>

namespace condpag {

// A term code as the table compares it: without the blanks at its end,
// which the comparison ignores. Nothing for a code longer than the column
// (three characters): no term has it, and the database would refuse it as a
// value of the statement.
std::optional<QString> CodigoComparavel(const QString& CodPrazo);

}  // namespace condpag

// The payment terms (CONDPAG), read in the caller's transaction. A term
// that does not exist is no error: the readers answer nothing.
class TCondpagDaoImpl : public db::TDaoModelo<TCondpag> {
public:
    explicit TCondpagDaoImpl(TCustomConnection* Conexao);

    // The term of that code with every column, or nullptr.
    std::unique_ptr<TCondpag> RetornarCondpag(const QString& CodPrazo);
    // The term's description; empty for a blank code or a term that does
    // not exist. A failure is raised again as its text, a carriage return
    // and its class name.
    QString RetornarDescricao(const QString& CodPrazo);
    // The quote import's look-ups, each row by its column names in upper
    // case (an absent row reads empty).
    // TIPOVENDA, UTILIZACONVENIO and CODPRAZO of the two terms.
    QList<QVariantHash> PrazosDoOrcamento(const QString& CodPrazo, const QString& CodPrazo2);
    // DESCRICAO of the term, its code taken as given.
    QVariantHash DescricaoDoPrazo(const QString& CodPrazo);


    // DESCRICAO and AUMENTOPRECO1 of the term (first value: an invalid
    // QVariant when there is no such term, a null one for a NULL), prepared
    // once for the DAO's life.
    QVariant DescricaoPrazo(const QString& CodPrazo);
    QVariant AumentoPreco(const QString& CodPrazo);

    // Opens Query (text replaced) on every column of the term.
    void AbreCondicao(TSQLQuery& Query, const QString& CodPrazo);

    // The installments of the term as a form prints them when no
    // receivable exists: NUMPARCELAS and the days of each PRAZOn column the
    // table has; none when the term does not exist.
    struct TPrazosCondicao {
        int NumParcelas = 0;
        QMap<int, int> Prazos;  // by n of PRAZOn
    };
    std::optional<TPrazosCondicao> PrazosCondicao(const QString& CodPrazo);
    // GERARCXATOTAL of the term; empty when it does not exist.
    QString GeraCaixaTotal(const QString& CodPrazo);
    // What the DANFE preview shows of the term: column name -> text; empty
    // without it.
    QMap<QString, QString> RetornaDadosDanfe(const QString& CodPrazo);

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // The terms not deactivated, code and description as stored, by code.
    QList<QPair<QString, QString>> PrazosAtivos();
    // Whether the term exists (and, with SomenteAtivos, is not deactivated).
    bool ExistePrazo(const QString& CodPrazo, bool SomenteAtivos);
    // Whether the term exists and is deactivated (DESATIVADO "S").
    bool PrazoDesativado(const QString& CodPrazo);

    // The sale types register (registers/sales): every term by code, its
    // description as stored and whether it is deactivated (DESATIVADO "S").
    struct TPrazoSituacao {
        QString CodPrazo;
        QString Descricao;
        bool Desativado = false;
    };
    QList<TPrazoSituacao> PrazosComSituacao();


    // The payment terms register (registers/partners, TCadCdPra).
    // Every term with every column by its upper-case name, in description
    // order or in code order.
    QList<QVariantHash> LinhasDoCadastro(bool PorDescricao);
    // The term of that code with every column; empty when it does not exist.
    QVariantHash LinhaDoCadastro(const QString& CodPrazo);
    // A new term: Colunas names the columns written (column -> value, an
    // invalid QVariant binds NULL); a name outside the register's columns
    // is refused.
    void InsereCadastro(const QVariantHash& Colunas);
    // The columns of the term of that code rewritten; the rows changed (0:
    // the term is gone).
    int AlteraCadastro(const QString& CodPrazo, const QVariantHash& Colunas);
    // The term deleted; the cash term "000" never is (refused with its
    // message). The rows deleted.
    int ExcluiCadastro(const QString& CodPrazo);
    // The cash term "000" "À VISTA", all its days, shares and rates 0,
    // written when the table lacks it; true when it was written.
    bool GaranteAVista();
};
