/*
 * Runs the customer search of a window whose state lives in its controls, read and set by name
 * through the view. A search reads the filters, fills the grid and locks the filters, so the rows
 * shown keep matching them. Clearing empties the grid and opens the filters again.
 */
#include "registers/customers/consulta_clientes_cf.h"

#include "core/db/sql_direto.h"
#include "core/texto/preenchimento.h"

using namespace Qt::Literals::StringLiterals;

TConsultaClientesCF::TConsultaClientesCF(IVisaoConsClieEmiteCF& Visao, TCustomConnection* Conexao)
    : visao_(Visao), consultas_(Conexao)
{
}

void TConsultaClientesCF::FormShow()
{
    // The window records its use as it is shown; the consultation starts
    // on the name part.
    visao_.Focar(u"edtNomeCliente"_s);
}

void TConsultaClientesCF::CodClienteExit()
{
    // A code of 123 becomes 00000123. A blank one stays blank instead of turning into a code of
    // zeros.
    const QString cod = visao_.Texto(u"CodCliente"_s).trimmed();
    if (!cod.isEmpty())
        visao_.DefinirTexto(u"CodCliente"_s, FStrZero(cod, 8));
}

void TConsultaClientesCF::travarFiltros(bool Sim)
{
    // BtLimpar is not in this list, because it is the way out of the locked state.
    for (const char* c : {"CodCliente", "lblCodCliente", "edtNomeCliente", "lblNomeCliente", "BtPesquisar", "BtSair",
                          "CkCartaFrete"})
        visao_.Habilitar(QString::fromLatin1(c), !Sim);
}

void TConsultaClientesCF::BtPesquisarClick()
{
    // Pads the code here too, so the search does not depend on the field's exit having run.
    CodClienteExit();
    const QList<QVariantHash> linhas =
        consultas_.Clientes(visao_.Texto(u"edtNomeCliente"_s).toUpper(), visao_.Texto(u"CodCliente"_s),
                            visao_.Texto(u"CkCartaFrete"_s) == u"S"_s);
    // With no rows the filters stay open, ready for another try.
    if (linhas.isEmpty())
        return;
    QList<QStringList> grade;
    for (const QVariantHash& l : linhas) {
        QStringList linha;
        // The order of these columns is the one DefinirResultado expects.
        for (const char* c : {"NOMECLIENTE", "CODCLI", "CARTAFRETE", "NOTINHAS", "CTF"})
            linha << db::TextoDaLinha(l, QString::fromLatin1(c)).trimmed();
        grade << linha;
    }
    visao_.DefinirResultado(grade);
    travarFiltros(true);
    visao_.Focar(u"DBGrid1"_s);
}

void TConsultaClientesCF::BtLimparClick()
{
    visao_.DefinirTexto(u"CkCartaFrete"_s, u"N"_s);
    // Unlocking comes before the focus call below, as a disabled control does not take the focus.
    travarFiltros(false);
    visao_.Habilitar(u"BtLimpar"_s, true);
    visao_.DefinirResultado({});
    visao_.Focar(u"edtNomeCliente"_s);
}

void TConsultaClientesCF::BtSairClick()
{
    visao_.Fechar();
}
