/*
 * Gathers what a printed NFS-e needs, lays it out as plain text and sends that text to the printer
 * or to a PDF. The two entry points store the branch, batch, number and series as member fields.
 * Carregar then fills the notes, branch, takers, parameters and activities from queries built on
 * those fields, and Texto reads only the loaded members. The selection fields must therefore be
 * set before loading, and loading must come before Texto. Within a note, the amounts come first,
 * then the service description and the amount in words, and last the due dates, which are matched
 * against the notes already loaded.
 */
#include "nfse/support/imprime_nfse.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "nfse/support/consultas_impressao_nfse.h"

#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/extenso.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "printing/impressao_paginada.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFile>
#include <QLocale>

namespace impressaoNFSe {

// Brazilian format with two decimals whatever the system locale: 1234.5 gives "1.234,50".
QString valorNFSe(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2); }

// A blank number is returned as it is and never reaches the formatter. Otherwise only the last 11
// characters are formatted, so a 13-character number loses its first two.
QString telefoneNFSe(const QString& Fone) { return Fone.trimmed().isEmpty() ? Fone : FFormataTelefone(Fone.right(11)); }

}  // namespace impressaoNFSe

using namespace impressaoNFSe;

// Only the pointer is kept, so the connection must stay alive as long as this object is used.
TDmImprimeNFSe::TDmImprimeNFSe(TSQLConnection* Conexao) : conexao_(Conexao) {}

// Builds a new query object from the current selection fields at each call. The criteria are
// copied into it, so an object obtained earlier does not see later changes to the fields.
TConsultasImpressaoNFSe TDmImprimeNFSe::consultas() const
{
    // The values follow the declaration order of TCriterios. All six are QString, so swapping two
    // would still compile and would filter by the wrong column.
    return TConsultasImpressaoNFSe(conexao_, {CodEmpresa, Lote, NumeroNFSe, NumNFIni, NumNFFim, Serie});
}

// Builds one line of text from the invoice's items, which arrive ordered by product. The first
// item of a product opens an entry with quantity and description, and further items of the same
// product add only their free descriptions after a "/".
QString TDmImprimeNFSe::descricaoServico(const TNFSe& Nota)
{
    TConsultasImpressaoNFSe consultas = this->consultas();
    // An invoice of several orders keeps no order of its own: its items'
    // free descriptions are those of the orders it bills.
    const auto pedidosDaNota = consultas.PedidosDaNota(Nota.NumNF, Nota.Serie);
    // True only when the invoice has a linked order and its own order is blank. An invoice without
    // a row counts as a single-order one.
    const bool porPedidos = pedidosDaNota && !pedidosDaNota->PedidoFaturado.trimmed().isEmpty()
                            && pedidosDaNota->CodPedido.trimmed().isEmpty();
    struct TItem {
        QString produto, descricao, livre;
        double quantidade, rateado;
        bool livreProprio;
        // Decides which rows count as repeats when the items are read through several orders;
        // livreProprio is left out of the comparison. For a single-order invoice this is not used,
        // so two equal rows of 3 units both stay and add up to 6.
        bool operator==(const TItem& O) const
        {
            return produto == O.produto && descricao == O.descricao && livre == O.livre && quantidade == O.quantidade
                   && rateado == O.rateado;
        }
    };
    QList<TItem> itens;
    for (const auto& linha : consultas.ItensDaNota(Nota.NumNF, Nota.Serie, porPedidos)) {
        TItem item{linha.CodProd, linha.Descricao, linha.DescLivre, linha.Quantidade, linha.TotalRateado, false};
        // Through several orders, the free text on a row may come from any linked order, so the
        // count for the item's own order decides. Otherwise the row's own text does.
        item.livreProprio = porPedidos ? linha.LivreProprio > 0 : !item.livre.trimmed().isEmpty();
        // Each item once, whatever the number of orders the invoice bills.
        if (!porPedidos || !itens.contains(item))
            itens.append(item);
    }
    // A note tied to a document shows no item amounts; both its type and its code must be filled
    // for that.
    const bool vinculada = !Nota.TipoDocto.isEmpty() && !Nota.CodDocto.isEmpty();
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    QString d;
    QString ultimo;
    for (const TItem& item : itens) {
        // The product's quantity on the invoice; 1 for products told apart by
        // free descriptions.
        double quantidade = 0;
        int livres = 0;
        for (const TItem& outro : itens)
            if (outro.produto == item.produto) {
                // Summed over all the rows of the product, so each of its entries shows the same
                // total: rows of 2 and 3 units both print 5.
                quantidade += outro.quantidade;
                livres += outro.livreProprio ? 1 : 0;
            }
        // With two free descriptions of its own, the same product with 2 and 3 units prints as "1
        // - first text / 1 - second text" instead of showing 5 twice.
        if (livres >= 2)
            quantidade = 1;
        // The 'g' format drops trailing zeros: 2 prints as "2" and 2.5 as "2,5".
        const QString q = local.toString(quantidade, 'g', 15);
        // Compares with the previous item only, which is enough because the items come sorted by
        // product. In another order, a product would open a second full entry.
        if (item.produto != ultimo) {
            d += QLatin1Char(' ') + q + QStringLiteral(" - ");
            ultimo = item.produto;
            d += (item.livre.trimmed().isEmpty() ? item.descricao : item.livre) + QLatin1Char(' ');
        } else if (!item.livre.trimmed().isEmpty()) {
            d += QStringLiteral("/ ") + q + QStringLiteral(" - ") + item.livre + QLatin1Char(' ');
        }
        if (!vinculada && item.rateado > 0)
            d += QStringLiteral("  - R$ ") + valorNFSe(item.rateado) + QLatin1Char(' ');
    }
    // The pair "\r\n" must be replaced first, so that "A\r\nB" gives "A /// B"; replacing "\r"
    // alone before it would leave an extra space from the "\n". A lone "\n" becomes just a space.
    d.replace(QStringLiteral("\r\n"), QStringLiteral(" /// "))
        .replace(QLatin1Char('\r'), QStringLiteral(" /// "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Cut after the replacements, since " /// " is longer than the line break it replaces.
    return d.left(2000);
}

// Works in two passes: the first copies the rows and computes the totals, the second fills the
// texts that need further queries or the finished amounts.
void TDmImprimeNFSe::CarregaNFSe()
{
    NFSe.clear();
    const QList<TConsultasImpressaoNFSe::TNota> notas = consultas().NFSeSelecionadas();
    const auto paranf = TParametrosBO::NovaInstancia(conexao_)->BuscaParanf();
    // Without a parameter row this is false and the ISS is shown on every note.
    const bool somenteRetido = paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S");
    for (const TConsultasImpressaoNFSe::TNota& linha : notas) {
        TNFSe n;
        n.NumeroNFSe = linha.NumeroNFSe;
        n.CodigoVerificacao = linha.CodigoVerificacao;
        n.TipoDocto = linha.TipoDocto;
        n.CodDocto = linha.CodDocto;
        n.TipoPedido = linha.TipoPedido;
        n.CodPedido = linha.CodPedido;
        n.NumNF = linha.NumNF;
        n.Serie = linha.Serie;
        n.Emissao = linha.Emissao.toString(QStringLiteral("dd/MM/yyyy"));
        n.CodCliente = linha.CodCliente;
        n.AliquotaISS = linha.AliquotaISS;
        n.BaseISS = linha.BaseISS;
        n.TotalISS = linha.TotalISS;
        n.TotalNF = linha.TotalNF;
        n.Irrf = linha.Irrf;
        n.Inss = linha.Inss;
        n.Pis = linha.Pis;
        n.Cofins = linha.Cofins;
        n.Csll = linha.Csll;
        n.IssRetido = linha.IssRetido;
        n.RetPisCofins = linha.RetPisCofins;
        n.Observacao = linha.Observacao;
        // Adds the withheld amounts back to the net total. With TotalNF 900, Irrf 15, IssRetido
        // 50, RetPisCofins 30 and Inss 5, the gross is 1000, while Retencoes is 50 because it
        // leaves the ISS out. Pis, Cofins and Csll enter neither sum. Both are computed before the
        // ISS fields may be zeroed below, and they use IssRetido, which is not zeroed.
        n.TotalBruto = n.TotalNF + n.Irrf + n.IssRetido + n.RetPisCofins + n.Inss;
        n.Retencoes = n.Irrf + n.RetPisCofins + n.Inss;
        // ISS shown only when the taker retains it.
        if (somenteRetido && linha.RetemISS != QLatin1String("S"))
            n.TotalISS = n.AliquotaISS = n.BaseISS = 0;
        NFSe.append(n);
    }
    // Iterates by reference so that the texts are written into the list itself. The description
    // needs the invoice number, series and document fields set in the first pass.
    for (TNFSe& n : NFSe) {
        n.DescricaoServico = descricaoServico(n);
        TVlrExtenso extenso;
        extenso.setMoedaNoSingular(QStringLiteral("Real"));
        extenso.setMoedaNoPlural(QStringLiteral("Reais"));
        extenso.setValor(n.TotalNF);
        n.ValorExtenso = extenso.Texto().toUpper().left(500);
    }
    // Must come last, as it goes through the filled NFSe list and returns at once when that is
    // empty.
    carregaVencimentos();
}

namespace impressaoNFSe {

// The invoices of the branch that NFEPEDI links to one of the orders of
// that type and that are not cancelled, each as "VP" and its number.
QStringList notasDosPedidos(TConsultasImpressaoNFSe& Consultas, const QStringList& Pedidos, const QString& TipoPedido)
{
    QStringList notas;
    for (const QString& numero : Consultas.NotasDosPedidos(Pedidos, TipoPedido))
        notas << QStringLiteral("VP") + numero;
    return notas;
}

// Each item between single quotes, separated by ",".
QString textoDaLista(const QStringList& Lista)
{
    QStringList l;
    for (const QString& item : Lista)
        l << QLatin1Char('\'') + item + QLatin1Char('\'');
    // VP10 and VP11 give 'VP10','VP11'; an empty list gives an empty string.
    return l.join(QLatin1Char(','));
}

}  // namespace impressaoNFSe

// Fills VencimentosReceber of the loaded notes. The receivables of the whole selection are read
// once, then each note picks its own by comparing their origin with a reference built from its
// orders. Each early exit leaves the field as it was, and Texto omits the line when it is empty.
void TDmImprimeNFSe::carregaVencimentos()
{
    if (NFSe.isEmpty())
        return;
    const auto paranfe = TParametrosBO::NovaInstancia(conexao_)->BuscaParanfe(CodEmpresa);
    const QString imprime = paranfe ? paranfe->GetImprimevencimentosdanfe().trimmed() : QString();
    // A missing parameter row gives an empty text and so false; then notes that also have an NF-e
    // get no due dates here.
    const bool vencimentosComNFe = imprime == QLatin1String("1") || imprime == QLatin1String("2");
    TConsultasImpressaoNFSe consultas = this->consultas();

    // The orders the selected invoices bill: several make a several-orders
    // invoice.
    QStringList pedidos;
    QString tipoUltimo;
    // The orders come sorted by code, so the first and last of the list are the lowest and
    // highest. The type kept is that of the last one, and it serves for the whole invoice lookup
    // below.
    for (const auto& [codPedido, tipoPedido] : consultas.PedidosDaFaixa()) {
        pedidos << codPedido;
        tipoUltimo = tipoPedido;
    }
    const bool variosPedidos = !pedidos.isEmpty();
    QStringList lista;
    if (variosPedidos) {
        // Orders that also went into an NF-e print their due dates there.
        if (configuracoesFiscais::FUtilizaNFe(conexao_) && !vencimentosComNFe) {
            // The list is not empty here, so first() and last() are valid. A positive answer ends
            // the method for the whole selection, not just for one note.
            const bool emNFe = consultas.PedidoEmNFe(pedidos.first(), pedidos.last());
            if (emNFe)
                return;
        }
        lista = notasDosPedidos(consultas, pedidos, tipoUltimo);
        // Without a linked invoice there is no origin to search by, so no receivables are read.
        if (lista.isEmpty())
            return;
    }

    const QList<TConsultasImpressaoNFSe::TRecebivel> recebiveis = consultas.Recebiveis(variosPedidos, lista);
    if (recebiveis.isEmpty())
        return;

    for (TNFSe& n : NFSe) {
        if (!vencimentosComNFe) {
            // Unlike the check on the orders above, this one skips a single note and the others
            // still get their due dates.
            const bool temNFe = consultas.NotaComNFe(n.NumNF, n.Serie);
            if (temNFe)
                continue;
        }
        QString prefixo;
        QString referencia;
        // Chooses the origin to look for: the shared list of several-orders invoices, else the
        // note's own order, else the invoices reached through its linked orders. Order 55 of type
        // X is sought as "X55".
        if (variosPedidos) {
            prefixo = QStringLiteral("VP");
            referencia = textoDaLista(lista);
        } else if (!n.CodPedido.isEmpty()) {
            prefixo = n.TipoPedido;
            referencia = n.CodPedido;
        } else {
            // The orders the invoice bills through NFEPEDI, from the lowest
            // to the highest.
            QStringList notas;
            if (const auto faixa = consultas.FaixaPedidosDaNota(n.NumNF, n.Serie)) {
                const QStringList doIntervalo =
                    consultas.PedidosDoIntervalo(faixa->TipoPedido, faixa->Menor, faixa->Maior);
                notas = notasDosPedidos(consultas, doIntervalo, faixa->TipoPedido);
            }
            // A note with neither an order of its own nor linked ones has nothing to match and is
            // left without due dates.
            if (notas.isEmpty())
                continue;
            prefixo = QStringLiteral("VP");
            referencia = textoDaLista(notas);
        }
        // In the "VP" case the list already carries the prefix on each number, so it is the
        // containment test that finds the origin: "VP10" is found inside 'VP10','VP11'. In the
        // other case the origin must be exactly type plus code. The entries keep the order of the
        // query, by due date.
        QStringList entradas;
        for (const TConsultasImpressaoNFSe::TRecebivel& r : recebiveis)
            if (r.Origem == prefixo + referencia || (prefixo == QLatin1String("VP") && referencia.contains(r.Origem)))
                entradas << r.Vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - R$")
                                + valorNFSe(r.Valor);
        const QString texto = entradas.join(QStringLiteral(";  "));
        if (!texto.isEmpty())
            n.VencimentosReceber = texto.left(600);
    }
}

// Runs in a transaction of its own. On failure it is rolled back and the user sees the message,
// but the exception goes no further, so the form still loads with the city the branch row holds.
void TDmImprimeNFSe::gravaCidadeFilial()
{
    try {
        PIniciaTransacao(conexao_, 1);
        TCadastroFiliaisDao(conexao_).GravaNomeCidade(CodEmpresa);
        PConfirmaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(conexao_, 1);
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao buscar dados da filial.\rMovito: ") + MensagemDe(e));
    }
}

// The missing city name is written before the branch is read, so that the same load already picks
// it up.
void TDmImprimeNFSe::CarregaFilial()
{
    // A branch without its city's name gets it from its city code.
    if (TCadastroFiliaisDao(conexao_).SemNomeCidade(CodEmpresa))
        gravaCidadeFilial();
    const auto filial = consultas().Filial();
    // Cleared first, so that a branch without a row prints blanks and not the data of an earlier
    // load.
    Filial = {};
    if (filial) {
        const TConsultasImpressaoNFSe::TFilial& f = *filial;
        Filial.Nome = f.RazaoSocial;
        Filial.Documento = f.Cgc;
        Filial.InscricaoMunicipal = f.InscMunicipal;
        Filial.Endereco = f.Endereco;
        Filial.Bairro = f.Bairro;
        Filial.Cidade = f.NomeCidade;
        Filial.Estado = f.Estado;
        Filial.Cep = f.Cep;
        Filial.Fone = telefoneNFSe(f.Telefone);
        // Falls back to the branch's own city field when the name is still empty, for instance
        // after a failed write.
        if (Filial.Cidade.isEmpty())
            Filial.Cidade = f.Cidade;
    }
}

// Keeps the takers in the order of the query, because Texto pairs them with the notes by position
// and not by a key.
void TDmImprimeNFSe::CarregaCliente()
{
    Clientes.clear();
    // The invoice's recipient data where it has a value, else the
    // customer's.
    for (const TConsultasImpressaoNFSe::TTomador& t : consultas().Tomadores()) {
        TPessoa p;
        p.Nome = t.Nome;
        p.Documento = t.CgcCpf;
        p.InscricaoMunicipal = t.InscMunicipal;
        p.Endereco = t.Endereco;
        p.Bairro = t.Bairro;
        p.Cidade = t.Cidade;
        p.Estado = t.Estado;
        p.Cep = t.Cep;
        p.Fone = telefoneNFSe(t.Fone);
        p.Email = t.Email;
        p.CodCidade = t.CodCidade;
        p.InscEst = t.InscEst;
        p.PessoaFJ = t.PessoaFJ;
        p.CodPais = t.CodPais;
        p.EnderecoNFe = t.EnderecoNFe;
        p.NumeroNFe = t.NumeroNFe;
        p.ComplementoNFe = t.ComplementoNFe;
        p.InscricaoMunicipalNota = t.InscMunicipalNota;
        p.Fax = telefoneNFSe(t.Fax);
        p.Celular = telefoneNFSe(t.Celular);
        Clientes.append(p);
    }
}

// Combines two sources: notes issued for a document get one fixed activity, the others get those
// of their items. Each entry carries its NFS-e number, by which Texto picks the ones to print.
void TDmImprimeNFSe::CarregaAtividades()
{
    Atividades.clear();
    // A batch issued for a receivable sells the licence of the programs.
    TConsultasImpressaoNFSe consultas = this->consultas();
    const QString licenca = QStringLiteral("Licenciamento ou cessão de direito de uso de programas de computação");
    for (const QString& numero : consultas.NFSeDeDocumento())
        Atividades.append({numero, QStringLiteral("6202300"), licenca, QStringLiteral("105"), licenca});
    for (const TConsultasImpressaoNFSe::TAtividade& a : consultas.AtividadesDosServicos())
        Atividades.append({a.NumeroNFSe, a.CodigoAtividade, a.DescricaoAtividade, a.CodigoListaServico,
                           a.DescricaoListaServico});
}

void TDmImprimeNFSe::CarregaParametros()
{
    const auto parametros = TParanfseDao(conexao_).Busca(CodEmpresa);
    // Without a parameter row the value is -1, which is neither 1 nor 3, so the service list is
    // shown.
    Prefeitura = parametros ? parametros->GetPrefeitura() : -1;
    PortalFiscal = parametros ? parametros->GetPortalfiscal() : QString();
    ExibirListaServico = Prefeitura == 1 || Prefeitura == 3 ? QStringLiteral("N") : QStringLiteral("S");
}

// Each step replaces what an earlier load left, so the object can be reused for another note. All
// steps run even when nothing was selected; the callers test NFSe afterwards.
void TDmImprimeNFSe::Carregar()
{
    CarregaNFSe();
    CarregaFilial();
    CarregaCliente();
    CarregaParametros();
    CarregaAtividades();
}

QString TDmImprimeNFSe::Texto() const
{
    QStringList l;
    for (qsizetype i = 0; i < NFSe.size(); ++i) {
        const TNFSe& n = NFSe.at(i);
        // Note i takes taker i. If there are fewer takers than notes, the remaining notes get the
        // first one, and with none at all the fields print blank.
        const TPessoa c = i < Clientes.size() ? Clientes.at(i) : (Clientes.isEmpty() ? TPessoa{} : Clientes.first());
        // A form feed goes between notes, not before the first, so one note gives a text without
        // any.
        if (i > 0)
            l << QStringLiteral("\f");
        l << QStringLiteral("NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e")
          << QStringLiteral("Número da NFS-e: ") + n.NumeroNFSe
          << QStringLiteral("Data de emissão: ") + n.Emissao
          << QStringLiteral("Código de verificação: ") + n.CodigoVerificacao
          << QStringLiteral("RPS: nota ") + n.NumNF + QStringLiteral(" série ") + n.Serie << QString()
          << QStringLiteral("PRESTADOR DE SERVIÇOS") << Filial.Nome
          << QStringLiteral("CNPJ: ") + Filial.Documento + QStringLiteral("  Inscrição municipal: ") + Filial.InscricaoMunicipal
          << Filial.Endereco + QStringLiteral(" - ") + Filial.Bairro
          << Filial.Cidade + QStringLiteral(" - ") + Filial.Estado + QStringLiteral("  CEP: ") + Filial.Cep
          << QStringLiteral("Telefone: ") + Filial.Fone << QString() << QStringLiteral("TOMADOR DE SERVIÇOS")
          << c.Nome
          << QStringLiteral("CPF/CNPJ: ") + c.Documento + QStringLiteral("  Inscrição municipal: ") + c.InscricaoMunicipal
          << c.Endereco + QStringLiteral(" - ") + c.Bairro
          << c.Cidade + QStringLiteral(" - ") + c.Estado + QStringLiteral("  CEP: ") + c.Cep
          << QStringLiteral("Telefone: ") + c.Fone + QStringLiteral("  E-mail: ") + c.Email << QString()
          << QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS");
        if (ExibirListaServico == QLatin1String("S"))
            for (const TAtividade& a : Atividades)
                if (a.NumeroNFSe == n.NumeroNFSe)
                    l << QStringLiteral("Atividade: ") + a.CodigoAtividade + QStringLiteral(" - ") + a.DescricaoAtividade
                      << QStringLiteral("Item da lista de serviços: ") + a.CodigoListaServico + QStringLiteral(" - ")
                             + a.DescricaoListaServico;
        QString descricao = n.DescricaoServico.trimmed();
        // Breaks the description every 80 characters without regard to words: 170 characters give
        // lines of 80, 80 and 10. At the end mid() returns an empty string, which stops the loop;
        // a blank description adds no line.
        while (!descricao.isEmpty()) {
            l << descricao.left(80);
            descricao = descricao.mid(80);
        }
        l << QString() << QStringLiteral("VALOR TOTAL DA NOTA: R$ ") + valorNFSe(n.TotalNF)
          << QStringLiteral("(") + n.ValorExtenso + QStringLiteral(")")
          << QStringLiteral("Base de cálculo: ") + valorNFSe(n.BaseISS) + QStringLiteral("  Alíquota: ") +
                 valorNFSe(n.AliquotaISS) + QStringLiteral("%  ISS: ") + valorNFSe(n.TotalISS)
          << QStringLiteral("Retenções: PIS ") + valorNFSe(n.Pis) + QStringLiteral("  COFINS ") + valorNFSe(n.Cofins) +
                 QStringLiteral("  CSLL ") + valorNFSe(n.Csll) + QStringLiteral("  IRRF ") + valorNFSe(n.Irrf) +
                 QStringLiteral("  INSS ") + valorNFSe(n.Inss) + QStringLiteral("  ISS ") + valorNFSe(n.IssRetido)
          << QStringLiteral("Valor bruto: R$ ") + valorNFSe(n.TotalBruto);
        if (!n.VencimentosReceber.isEmpty())
            l << QStringLiteral("Vencimentos: ") + n.VencimentosReceber;
        if (!PortalFiscal.isEmpty())
            l << QString() << QStringLiteral("Consulte a autenticidade em ") + PortalFiscal;
    }
    return l.join(QStringLiteral("\r\n"));
}

// Prints the notes that match the values given. Empty ones other than the branch do not narrow the
// selection, so a batch alone prints all its notes.
void TDmImprimeNFSe::ImprimirNFSe(const QString& CodEmpresa_, const QString& Lote_, const QString& NumeroNFSe_,
                                  const QString& NumNF, const QString& Serie_)
{
    CodEmpresa = CodEmpresa_;
    Lote = Lote_;
    NumeroNFSe = NumeroNFSe_;
    // Both ends of the range get the same number, which selects a single invoice.
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    if (CodEmpresa.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Código da Filial não informado!"));
        return;
    }
    Carregar();
    // An empty selection ends without printing and without a message.
    if (NFSe.isEmpty())
        return;
    impressaoPaginada::imprimirImpressora(QString(), Texto(), TOpcoesPaginas{});
}

bool TDmImprimeNFSe::ExportarPDF(const QString& CodEmpresa_, const QString& NumeroNFSe_, const QString& NumNF,
                                 const QString& Serie_, const QString& Arquivo)
{
    // Checked in this order, and only the first missing value is reported. The fields are assigned
    // after all three pass, so a refused call leaves the earlier selection untouched. The series
    // is not required.
    const std::pair<const QString&, const char16_t*> exigidos[] = {
        {CodEmpresa_, u"Código da Filial não informado!"},
        {NumeroNFSe_, u"Número da NFS-e não informado!"},
        {NumNF, u"Número da NF não informado!"}};
    for (const auto& [valor, mensagem] : exigidos)
        if (valor.isEmpty()) {
            TMessageUtil::MostrarInformacao(QString::fromUtf16(mensagem));
            return false;
        }
    CodEmpresa = CodEmpresa_;
    NumeroNFSe = NumeroNFSe_;
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    // A batch left by an earlier ImprimirNFSe on the same object would otherwise still filter this
    // selection.
    Lote.clear();
    Carregar();
    // An empty form would pass for an NFS-e: no file.
    if (NFSe.isEmpty())
        return false;
    return impressaoPaginada::gerarPdf(Arquivo, Texto(), TOpcoesPaginas{});
}
