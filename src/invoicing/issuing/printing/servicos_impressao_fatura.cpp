// The service block of a paper invoice: the services layout (TABULASERVICO)
// laid into the lines the invoice layout reserves for it, once per service
// item and once for the block's totals.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/issuing/printing/consultas_impressao_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kVerifiqueServicosFatura = u"\rVerifique a tabulação de serviços."_s;

// The data set a service row names: upper case, the invoice items being the
// service items.
QString nomeTabelaServicoFatura(const QString& Nome)
{
    const QString n = Nome.trimmed().toUpper();
    return n == u"NFSAIDI"_s ? u"NFSAIDISRV"_s : n;
}

}  // namespace

// Overwrites part of one reserved line in servico_.Linhas and sends nothing to the printer;
// PImprimeServicos prints the lines after the items and totals have been laid in.
void TImpressaoFatura::gravaLinhaServico(const TLinhaTabulacao& Linha, int Numero, const QString& Texto)
{
    // Numbers count from zero within the block: with 10 reserved lines, 0 to 9 are accepted and 10
    // raises. The text that did not fit is named in the message instead of being dropped.
    if (Numero < 0 || Numero >= servico_.Linhas.size())
        throw Exception(u"Foi ultrapassado o número de linhas reservadas ao serviço.\rTentou-se imprimir o texto "
                        "\"%1\" na linha %2.\rVerifique a sua tabulação."_s.arg(Texto)
                            .arg(Numero));
    const int coluna = qMax(0, Linha.GetColuna());
    // Before the last page the text gives way to the same number of asterisks, so the field keeps
    // its width. Only a marker of "N" prevents this; a blank marker masks too.
    const QString texto = Linha.GetAsteriscosSeNaoUltPagina().trimmed() != u"N"_s && servico_.Pagina != servico_.Ultima
                              ? QString(Texto.size(), u'*')
                              : Texto;
    QString& destino = servico_.Linhas[Numero];
    // The line must reach the end of the new text before the replacement, because replace works
    // inside the existing string. A line of 5 characters taking 4 characters at column 10 is first
    // padded to 14.
    if (destino.size() < coluna + texto.size())
        destino = destino.leftJustified(coluna + texto.size(), u' ');
    // As many characters are removed as are inserted, so fields already laid to the right keep
    // their columns. Where two fields overlap, the later one wins.
    destino.replace(coluna, texto.size(), texto);
}

// Builds the mask from the decimals, so 2 gives "#,##0.00" and a negative count is treated as 0.
// The width goes negated to AjustaTamanho, whereas campoTabelaServico passes it unchanged for
// plain text.
QString TImpressaoFatura::valorServico(int Tamanho, int Decimais, double Valor) const
{
    return formatoTabulacao::AjustaTamanho(formata(u"#,##0."_s + QString(qMax(0, Decimais), u'0'), Valor).trimmed(),
                                           -Tamanho);
}

// Prints a column of one of the open data sets. With a key table, the data set is first moved to
// the row whose key column matches that table's current row; without one, the row it already
// stands on is used.
void TImpressaoFatura::campoTabelaServico(const TLinhaTabulacao& Linha, int Base)
{
    const QString tabela = nomeTabelaServicoFatura(Linha.GetTabela());
    TSQLQuery* dados = conjuntos_.Procurar(tabela);
    if (!dados)
        throw Exception(u"Não foi possível localizar a tabela \"%1\"."_s.arg(Linha.GetTabela()) + kVerifiqueServicosFatura);
    if (!Linha.GetTabelaChave().trimmed().isEmpty()) {
        const QString tabelaChave = nomeTabelaServicoFatura(Linha.GetTabelaChave());
        TSQLQuery* chave = conjuntos_.Procurar(tabelaChave);
        if (!chave)
            throw Exception(u"Não foi possível localizar a tabela-chave \"%1\"."_s.arg(Linha.GetTabelaChave()) +
                            kVerifiqueServicosFatura);
        const QString campoChave = Linha.GetCampoChave().trimmed();
        if (!chave->FindField(campoChave))
            throw Exception(u"Não foi possível localizar o campo \"%1\" da tabela-chave \"%2\"."_s.arg(
                                campoChave, Linha.GetTabelaChave()) +
                            kVerifiqueServicosFatura);
        if (!dados->FindField(campoChave))
            throw Exception(u"Não foi possível localizar o registro da tabela \"%1\" correspondente ao campo \"%2\" "
                            "da tabela-chave \"%3\"."_s.arg(Linha.GetTabela(), campoChave, Linha.GetTabelaChave()) +
                            kVerifiqueServicosFatura);
        // A key without a matching row leaves the field blank and the print goes on. An unknown
        // table or column raises instead, since that is an error in the layout itself.
        if (!TConjuntosTabulacao::Localizar(*dados, campoChave, conjuntos_.Campo(tabelaChave, campoChave)))
            return;
    }
    const QString campo = Linha.GetCampo().trimmed();
    if (!dados->FindField(campo))
        throw Exception(u"Não foi possível localizar o campo \"%1\" da tabela \"%2\"."_s.arg(campo, Linha.GetTabela()) +
                        kVerifiqueServicosFatura);
    // Failures while reading, converting or placing the value are raised again with the field and
    // table in front, including the line overflow raised by gravaLinhaServico.
    try {
        const QString texto = conjuntos_.Campo(tabela, campo);
        QString valor;
        // Zero decimals is what marks a field as text. Any other count takes the numeric path
        // below.
        if (Linha.GetDecimais() == 0) {
            valor = formatoTabulacao::AjustaTamanho(texto, Linha.GetTamanho());
        } else {
            // A numeric column gives its number; a text one must read as one.
            const TField* f = dados->Eof() ? nullptr : dados->FindField(campo);
            const bool numerica = f && (f->Tipo() == db::TipoCampo::Numerico || f->Tipo() == db::TipoCampo::Inteiro
                                        || f->Tipo() == db::TipoCampo::Inteiro64);
            // Blank text counts as 0. Text that cannot be read as a number leaves this empty, and
            // the check below raises on it, so the 0 given by value_or is not printed in that
            // case.
            const std::optional<double> lido = numerica ? std::optional<double>(f->AsFloat())
                                               : texto.trimmed().isEmpty() ? std::optional<double>(0)
                                                                           : formatoBR::lerNumero(texto.trimmed());
            const double numero = lido.value_or(0);
            if (!lido)
                throw Exception(u"\"%1\" não é um valor numérico válido.\rSe o campo não for numérico, o número de "
                                "decimais na tabulação deverá ser zero."_s.arg(texto));
            valor = valorServico(Linha.GetTamanho(), Linha.GetDecimais(), numero);
        }
        gravaLinhaServico(Linha, Base + Linha.GetLinha(), valor);
    } catch (const Exception& e) {
        throw Exception(u"Erro ao imprimir o campo %1 da tabela %2:\r%3"_s.arg(campo, Linha.GetTabela(), e.Message()));
    }
}

// Prints a value that is computed or fixed instead of read from a column the layout names. The
// totals come from servico_, so PImprimeServicos must update them before each call.
void TImpressaoFatura::campoMemoriaServico(const TLinhaTabulacao& Linha, int Base)
{
    QString nome = Linha.GetNome().toUpper();
    const int numero = Base + Linha.GetLinha();
    const int tamanho = Linha.GetTamanho();
    const int decimais = Linha.GetDecimais();
    auto item = [this](const char* c) { return conjuntos_.CampoReal(u"NfSaidISrv"_s, QString::fromLatin1(c)); };
    // Any name starting with this prefix prints its own label as fixed text, so a layout can hold
    // several of them with different endings. The sign of the width is dropped.
    if (nome.left(10) == u"CAMPOLIVRE"_s) {
        gravaLinhaServico(Linha, numero, formatoTabulacao::AjustaTamanho(Linha.GetRotulo(), qAbs(tamanho)));
        return;
    }
    // Done after the upper-casing, so that names written with or without the cedilla reach the
    // same branch below.
    nome.replace(u'Ç', u'C');
    if (nome == u"TOTAL ISS"_s) {
        // In an item row this is the ISS summed up to and including the current item; in a totals
        // row it is the sum for the whole call.
        gravaLinhaServico(Linha, numero, valorServico(tamanho, decimais, servico_.Iss));
    } else if (nome == u"TOTAL ITEM"_s) {
        gravaLinhaServico(Linha, numero, valorServico(tamanho, decimais, servico_.Item));
    } else if (nome == u"TOTAL DESC SERVICO"_s) {
        gravaLinhaServico(Linha, numero, valorServico(tamanho, decimais, servico_.Desconto));
    } else if (nome == u"TOTAL SERV SEM DESC"_s) {
        // Computed from the current item's row, with no accumulator behind it. The label is put
        // before the adjusted number, so the printed text exceeds the layout's width by the length
        // of the label.
        gravaLinhaServico(Linha, numero,
                          Linha.GetRotulo() + valorServico(tamanho, decimais, item("QUANTIDADE") * item("PRECOUNIT")));
    } else if (nome == u"TOTAL SERVICOS"_s) {
        gravaLinhaServico(Linha, numero, valorServico(tamanho, decimais, servico_.Total));
    } else if (nome == u"TOTAL SERVICOS BRUTO"_s) {
        gravaLinhaServico(Linha, numero, valorServico(tamanho, decimais, servico_.Bruto));
    } else if (nome == u"DESCRICAO AVULSA"_s) {
        QString texto;
        // The free description is preferred. When its DESCLIVRE is null the three fixed lines are
        // joined instead, and when no free description can be opened the product's own description
        // is printed.
        if (abrirDescricaoLivre(u"NfSaidISrv"_s)) {
            TSQLQuery& q = conjuntos_.Conjunto(u"PrdNCad"_s);
            texto = q.FieldByName(u"DESCLIVRE"_s).IsNull()
                        ? QStringList{conjuntos_.Campo(u"PrdNCad"_s, u"LINHA1"_s),
                                      conjuntos_.Campo(u"PrdNCad"_s, u"LINHA2"_s),
                                      conjuntos_.Campo(u"PrdNCad"_s, u"LINHA3"_s)}
                              .join(u'\n')
                        : conjuntos_.Campo(u"PrdNCad"_s, u"DESCLIVRE"_s);
        } else {
            texto = conjuntos_.Campo(u"Produto"_s, u"DESCRICAO"_s);
        }
        // Laid as the billing counted the service's lines.
        const int largura = tamanho != 0 ? qAbs(tamanho) : 40;
        // Each wrapped line goes one line further down, so a long description can run out of
        // reserved lines and raise in gravaLinhaServico.
        int n = numero;
        for (const QString& l : TLinhasFormularioFatura::FLinhasDescricaoAvulsa(texto, largura))
            gravaLinhaServico(Linha, n++, l);
    } else {
        throw Exception(u"O campo de memória \"%1\" não existe.\rFavor, verificar a tabulação de serviços."_s.arg(
            Linha.GetNome()));
    }
}

// Base is added to each row's own line number: the item's line for item fields, 0 for the totals.
void TImpressaoFatura::camposServico(const QList<TLinhaTabulacao>& Linhas, int Base)
{
    for (const TLinhaTabulacao& l : Linhas) {
        // The row of the first item line is a setting of the layout.
        if (l.GetNome() == u"LinhaInicialItens"_s)
            continue;
        if (l.GetTipo().trimmed() == u"M"_s)
            campoMemoriaServico(l, Base);
        else
            campoTabelaServico(l, Base);
    }
}

// Lays out the whole block in memory and prints it at the end. Total belongs to the caller and is
// the only sum carried between pages, so the same variable must be passed for every page of an
// invoice.
void TImpressaoFatura::PImprimeServicos(int Linha, int Coluna, int Tamanho, int Pagina, int UltimaPagina,
                                        bool Paginada, double& Total)
{
    // The layout is read on the first call and kept for the following pages.
    if (!leiauteServico_.Existe())
        leiauteServico_ = TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Servico);
    // Clears the lines and all sums, so Bruto, Desconto, Liquido and Iss cover this call only.
    servico_ = {};
    servico_.Linhas = QStringList(qMax(0, Tamanho), QString());
    servico_.Pagina = Pagina;
    servico_.Ultima = UltimaPagina;
    saltar(Linha);
    const TLinhaTabulacao* inicial = leiauteServico_.Linha(u"LinhaInicialItens"_s);
    // The form is made usable again before raising, since the exception leaves this method at
    // once.
    if (!inicial) {
        m_.Visao().Focar(u"BtCancelar"_s);
        m_.Visao().Habilitar(u"btOk"_s, true);
        throw Exception(u"Não localizou o campo \"LinhaInicialItens\" do tabulador de Serviços de NF.\r"
                        "Não será possível gerar esta Nota Fiscal."_s);
    }
    int linhaItem = inicial->GetTamanho();

    // The invoice's service items, in the layout's order.
    TConsultasImpressaoFatura(m_.Conexao())
        .AbreItensServico(conjuntos_.Conjunto(u"NfSaidISrv"_s), codEmpresa_, numNF_, serie_, ordem_,
                          Paginada ? std::optional<int>(Pagina) : std::nullopt);

    const TLinhaTabulacao* total = nullptr;
    for (const TLinhaTabulacao& l : leiauteServico_.Todas())
        if (l.GetNome() == u"Total Servicos"_s && l.GetTipo().trimmed() == u"M"_s) {
            total = &l;
            break;
        }
    // The marker on the services total also decides whether that total runs on from page to page.
    const bool acumula = total && MarcaSim(total->GetAsteriscosSeNaoUltPagina());
    if (Pagina == 1)
        Total = 0;

    TSQLQuery& itens = conjuntos_.Conjunto(u"NfSaidISrv"_s);
    auto campo = [this](const char* c) { return conjuntos_.Campo(u"NfSaidISrv"_s, QString::fromLatin1(c)); };
    auto real = [this](const char* c) { return conjuntos_.CampoReal(u"NfSaidISrv"_s, QString::fromLatin1(c)); };
    const QList<TLinhaTabulacao> porItem = leiauteServico_.ItensServico();
    TProdutoDaoImpl produtos(m_.Conexao());
    TPedidoiDaoImpl itensPedido(m_.Conexao());
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Product and order item are opened anew for each service, so that layout rows without a
        // key table read the data of the current item.
        produtos.AbreProduto(conjuntos_.Conjunto(u"Produto"_s), campo("CODPROD"));
        itensPedido.AbreItemDoCliente(conjuntos_.Conjunto(u"PedidoI"_s), campo("CODEMPRESA"),
                                      campo("TIPOPEDIDO").isEmpty() ? TMotorFatura::TipoPedidoNota
                                                                    : campo("TIPOPEDIDO"),
                                      campo("CODGRADE"), campo("CODPROD"),
                                      campo("CODPEDIDO").isEmpty() ? numOrdem_ : campo("CODPEDIDO"),
                                      conjuntos_.Campo(u"NfSaidC"_s, u"CODCLIENTE"_s));
        // Rounded before it is summed, so the total matches the printed items: two items of 10.004
        // give 10.00 + 10.00 = 20.00.
        servico_.Item = FArredondaFormato(2, real("TOTALRATEADO"));
        servico_.Bruto += real("PRECOUNIT") * real("QUANTIDADE");
        servico_.Desconto += real("DESCRATEADO");
        servico_.Liquido += servico_.Item;
        // The rate is a percentage of the rounded item: 5 on 200.00 adds 10.00.
        servico_.Iss += real("ALIQISS") * servico_.Item / 100;
        // With 100.00 from page 1 and one item of 50.00 on page 2, an accumulating layout shows
        // 150.00 here; otherwise Total is this call's own 50.00.
        Total = acumula && Paginada ? Total + servico_.Item : servico_.Liquido;
        servico_.Total = Total;
        camposServico(porItem, linhaItem);
        ++linhaItem;
    }
    // Needed when the loop found no items: the totals then still show what earlier pages brought
    // in.
    servico_.Total = Total;
    camposServico(leiauteServico_.TotaisServico(), 0);
    // Empty lines are printed as well, so the block takes up its full reserved height whatever the
    // number of services.
    for (const QString& l : servico_.Linhas)
        imprimir(l, Coluna, true);
}
